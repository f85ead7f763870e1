#pragma once

#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/RenderTarget.h"

/// Stretches one target's picture under the whole of another, blended from the four nearest texels.
///
/// Software GL copies a framebuffer by drawing too, and through a program of its own that does more for each pixel
/// than this one.
class StretchPass {
public:
    explicit StretchPass(GlDevice& device) : _device(device) {}

    /// Behind what the other holds, which is premultiplied and was drawn over a clear target.
    void Draw(const RenderTarget& from, const RenderTarget& to);

private:
    GlDevice& _device;
    /// Empty, as the corners come from the vertices' numbers.
    GlVertexArray _layout;
};
