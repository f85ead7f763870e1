#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/paint/ShelfPacker.h"

class Font;
class Sprite;
class Texture;

/// A picture within a texture. `uv.Min()` is its bottom left corner, so the height of `uv` is negative.
struct Patch {
    Texture* texture = nullptr;
    Rect uv;

    /// A part of it, given in fractions from the bottom left.
    Patch Part(Rect fractions) const;
};

/// Keeps glyphs and sprites, each drawn at the size it was asked for, on a few shared textures.
class Atlas {
public:
    static constexpr int kSubpixels = 4;

    struct Glyph {
        Patch patch;
        /// Pixels from the pen.
        Rect area;
    };

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Forgets everything when sizes that are no longer shown may have piled up. Call it between frames.
    void Trim();

    /// While a frame is drawn unseen, pictures and glyphs are drawn but not stored, and give empty patches: the first
    /// frame that shows them stores them, and makes the textures that they need, as it would have done.
    Patch White();
    /// `scale` is pixels to a unit of the sprite.
    Patch Picture(const Sprite& sprite, float scale);
    /// Sizes are pixels; the glyph is drawn `subpixel` parts of a pixel to the right.
    const Glyph& Character(const Font& font, char32_t code, float size, float outline, int subpixel);

private:
    /// An asset, the glyph in it if it is a font, and its measures as whole numbers.
    struct Request {
        int asset = 0;
        char32_t code = 0;
        int size = 0;
        int outline = 0;
        int subpixel = 0;

        bool operator==(const Request&) const = default;
    };
    struct RequestHash {
        size_t operator()(const Request& request) const;
    };

    Patch Store(const Bitmap& bitmap);
    ShelfPacker::Place TakeRoom(int width, int height);
    Texture& Keep(Texture& texture);

    std::unordered_map<Request, Glyph, RequestHash> _glyphs;
    std::unordered_map<Request, Patch, RequestHash> _pictures;
    /// Drawn in a frame that no one saw, and waiting to be stored.
    struct Readied {
        Bitmap bitmap;
        Rect area;
    };
    std::unordered_map<Request, Readied, RequestHash> _readiedGlyphs;
    std::unordered_map<Request, Bitmap, RequestHash> _readiedPictures;
    Glyph _unseenGlyph;
    std::optional<Patch> _white;

    std::vector<Ref<Texture>> _textures;
    Ref<Texture> _page;
    ShelfPacker _room{0};
    size_t _bytes = 0;
    /// What the first frame after the last trim took.
    std::optional<size_t> _bytesInUse = 0;
    Vector2 _displaySize;
};
