#include "engine/render/Texture.h"
#include "foundation/text/Utils.h"

namespace Utils {

Texture& GetSolidTexture(const Color& colour, int width, int height) {
    Texture& texture = Texture::Create(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) texture.SetPixel(x, y, colour);
    }
    return texture;
}

}  // namespace Utils
