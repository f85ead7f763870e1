/*
 * Keeps a picture on the graphics device for drawing, sampling, reading back or showing in the
 * window. Without multisampling, drawing goes straight into the colour texture; with it, drawing
 * goes into renderbuffers, and `Resolve` must run before the texture, `Read` or `CopyToWindow`
 * shows the result. Copies and reads change the framebuffer bindings, so call `Bind` again before
 * drawing more.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace {

// GL reads the bottom row first. Rows are swapped in pairs from the outside in, and the middle row
// of an odd height stays put.
void FlipRows(Bitmap& bitmap) {
    const size_t rowSize = static_cast<size_t>(bitmap.width) * Bitmap::kChannels;
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y) + rowSize, bitmap.At(0, bitmap.height - 1 - y));
    }
}

void StraightenAlpha(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        uint8_t* pixel = &bitmap.pixels[i];
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        // Undoes premultiplying: 64 at alpha 128 becomes 127. Added light can exceed its alpha, as
        // 200 at alpha 100 does, which would give 510 and wrap in a byte without the limit.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, pixel[channel] * 255 / alpha);
    }
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {
    BindTexture(TextureUnit::Main, _color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.emplace());
        Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, _multisampledColor, samples);
    }
    // Depth joins whichever framebuffer was bound last, the multisampled one if there is one. Its
    // sample count has to match the colour's there, and 0 means ordinary storage.
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _depth, _multisampled ? samples : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw NotSupportedError(fmt::format("The graphics device cannot draw a picture of {} by {}", width, height));
    }
}

void RenderTarget::Attach(GLenum attachment, GLenum format, GLuint storage, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

bool RenderTarget::Matches(int width, int height, int samples) const {
    return width == _width && height == _height && samples == _samples;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? *_multisampled : _plain);
    glViewport(0, 0, _width, _height);
}

void RenderTarget::Resolve() const {
    // GL resolves samples only between areas of equal size, so this passes the target's own.
    if (_multisampled) CopyTo(*_multisampled, _plain, _width, _height);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap = Bitmap::Blank(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    FlipRows(bitmap);
    StraightenAlpha(bitmap);
    return bitmap;
}

void RenderTarget::CopyToWindow(int windowWidth, int windowHeight) const {
    CopyTo(_plain, 0, windowWidth, windowHeight);
}

void RenderTarget::CopyTo(GLuint from, GLuint to, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // At equal size nearest copies pixels exactly; linear is for stretching to a window of another
    // size.
    const GLenum filter = width == _width && height == _height ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
}
