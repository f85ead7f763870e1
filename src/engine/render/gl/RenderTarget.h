#pragma once

#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

/// A colour texture with depth to draw into, multisampled when asked. Its colours are premultiplied by alpha.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;
    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Holds what was drawn before the last `Resolve`, the bottom row first.
    GLuint ColorTexture() const { return _color; }

    void Bind() const;

    /// Brings what was drawn multisampled into the colour texture.
    void Resolve() const;

    Bitmap Read() const;
    void CopyToWindow(int windowWidth, int windowHeight) const;

private:
    void Attach(GLenum attachment, GLenum format, GLuint storage, int samples) const;
    void CopyTo(GLuint from, GLuint to, int width, int height) const;

    int _width;
    int _height;
    int _samples;
    GlTexture _color;
    GlRenderbuffer _depth;
    GlRenderbuffer _multisampledColor;
    GlFramebuffer _plain;
    std::optional<GlFramebuffer> _multisampled;
};
