/*
 * Packs the gathered matrices into a float texture, 256 to a row, that grows when they need more
 * rows.
 */
#include "engine/render/gl/MatrixTexture.h"

#include "engine/render/gl/Programs.h"

void MatrixTexture::Upload() {
    constexpr int width = ShaderLimits::kMatricesPerRow * kTexelsEach;
    const int height = Count() / ShaderLimits::kMatricesPerRow + 1;
    // Padding to whole rows also raises `Count()`: 300 matrices become 512, so `Clear` must come
    // before gathering anew.
    _rows.resize(static_cast<size_t>(width) * height);
    BindTexture(TextureUnit::Matrices, _texture);
    if (height > _allocatedHeight) {
        _allocatedHeight = 2 * height;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, _allocatedHeight, 0, GL_RGBA, GL_FLOAT, nullptr);
        SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_FLOAT, _rows.data());
}
