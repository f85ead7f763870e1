/*
 * Draws glyphs and vector sprites at the requested pixel size, packs them onto shared pages and
 * answers with patches of those pages. A request of whole numbers is the key: a known one returns
 * its stored patch, a new one is drawn and passes through Store, TakeRoom and, for a new texture,
 * Keep. During an unseen frame the bitmaps wait in the readied maps, and the first visible request
 * with the same key takes them out. Trim destroys the textures, so patches must not be held across
 * it.
 */
#include "engine/ui/paint/Atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/FontFace.h"

namespace {

constexpr int kPageSide = 1024;
/// A larger picture has a texture to itself.
constexpr int kLargestShared = 400;
constexpr size_t kSpareBytes = 64 << 20;
constexpr float kSizeSteps = 8;

int Steps(float pixels) { return Math::RoundToInt(pixels * kSizeSteps); }

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour on the page.
Bitmap WithRim(const Bitmap& inner) {
    Bitmap outer = Bitmap::Blank(inner.width + 2, inner.height + 2);
    for (int y = 0; y < outer.height; ++y) {
        // The clamp repeats the first and last rows: with three inner rows, the five outer ones
        // read rows 0, 0, 1, 2 and 2.
        const int row = std::clamp(y - 1, 0, inner.height - 1);
        std::copy_n(inner.At(0, row), Bitmap::kChannels, outer.At(0, y));
        std::copy_n(inner.At(0, row), inner.width * Bitmap::kChannels, outer.At(1, y));
        std::copy_n(inner.At(inner.width - 1, row), Bitmap::kChannels, outer.At(outer.width - 1, y));
    }
    return outer;
}

// The colour is white even where alpha is zero, so filtering across an edge changes only the alpha
// and brings in no dark fringe.
Bitmap WhiteBitmap(int width, int height, uint8_t alpha) {
    Bitmap bitmap = Bitmap::Blank(width, height);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i % Bitmap::kChannels == 3 ? alpha : 255;
    return bitmap;
}

/// With a clear pixel all round, which keeps the edges smooth when the glyph is turned or scaled.
Bitmap ToBitmap(const GlyphBitmap& glyph) {
    Bitmap bitmap = WhiteBitmap(glyph.width + 2, glyph.height + 2, 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) bitmap.At(x + 1, y + 1)[3] = glyph.coverage[y * glyph.width + x];
    }
    return bitmap;
}

Vector2 Pair(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// Starts at the bottom left corner, (0, 1), and runs upwards with a negative height, as a patch
// requires.
constexpr Rect kWholeTexture{0, 1, 1, -1};

}  // namespace

// The negative height carries through the scaling: in a whole texture, a quarter of the way up is
// 1 - 0.25 = 0.75.
Patch Patch::Part(Rect fractions) const {
    return {texture, Rect::FromMinMax(uv.Min() + Vector2::Scale(uv.Size(), fractions.Min()),
                                      uv.Min() + Vector2::Scale(uv.Size(), fractions.Max()))};
}

size_t Atlas::RequestHash::operator()(const Request& request) const {
    size_t hash = request.code;
    for (const int part : {request.asset, request.size, request.outline, request.subpixel}) hash = hash * 8191 + part;
    return hash;
}

void Atlas::Trim() {
    // A trim leaves this empty, so the next call records what was filled in between as the normal
    // need. Later calls trim once the total exceeds that by more than 64 MiB: with 16 MiB
    // recorded, above 80 MiB.
    if (!_bytesInUse) _bytesInUse = _bytes;
    if (_displaySize == Display::Size() && _bytes <= *_bytesInUse + kSpareBytes) return;

    for (Texture* texture : _textures) DestroyNow(texture);
    _textures.clear();
    _glyphs.clear();
    _pictures.clear();
    _readiedGlyphs.clear();
    _readiedPictures.clear();
    _white.reset();
    _bytes = 0;
    _bytesInUse.reset();
    _displaySize = Display::Size();
}

Patch Atlas::White() {
    // An empty patch has no texture, and Painter::Draw skips it.
    if (!_white && Graphics::IsDrawingUnseen()) return {};
    if (!_white) _white = Store(WhiteBitmap(1, 1, 255));
    return *_white;
}

Patch Atlas::Picture(const Sprite& sprite, float scale) {
    if (sprite.Svg().empty()) return {sprite.SourceTexture(), kWholeTexture};

    const Vector2 size = sprite.Size();
    const int width = std::max(Math::RoundToInt(size.x * scale), 1);
    // The width is enough for the key, since the height follows from the sprite's own proportions.
    const Request request{.asset = sprite.InstanceId(), .size = width};
    if (Graphics::IsDrawingUnseen()) {
        if (const auto stored = _pictures.find(request); stored != _pictures.end()) return stored->second;
        if (_readiedPictures.contains(request)) return {};
        // One that cannot be drawn is left to be reported when it is shown.
        try {
            _readiedPictures.emplace(request, Bitmap::FromSvg(sprite.Svg(), width));
        } catch (const std::exception&) {
        }
        return {};
    }
    const auto [entry, isNew] = _pictures.try_emplace(request);
    if (!isNew) return entry->second;

    // A picture that cannot be drawn is reported once, and stays without a texture.
    Log::Guard(&sprite, [&, &patch = entry->second] {
        auto readied = _readiedPictures.extract(request);
        const Bitmap bitmap = readied ? std::move(readied.mapped()) : Bitmap::FromSvg(sprite.Svg(), width);
        // The bitmap has whole rows while the picture may end partway through one. A sprite of 10
        // by 5.25 units at width 20 covers 10.5 rows; in a bitmap of 11 rows, `down` is about
        // 0.95. The picture starts at the top, so the unused strip is cut from the bottom.
        const Vector2 drawn = size * (static_cast<float>(width) / size.x);
        const float right = std::min(drawn.x / static_cast<float>(bitmap.width), 1.0f);
        const float down = std::min(drawn.y / static_cast<float>(bitmap.height), 1.0f);
        patch = Store(bitmap).Part({0, 1 - down, right, down});
    });
    return entry->second;
}

const Atlas::Glyph& Atlas::Character(const Font& font, char32_t code, float size, float outline, int subpixel) {
    const Request request{font.InstanceId(), code, Steps(size), Steps(outline), subpixel};
    const auto rasterise = [&] {
        const GlyphBitmap glyph = font.Face().Rasterise(code, size, outline, static_cast<float>(subpixel) / kSubpixels);
        // One pixel is added on each side to match the clear border from ToBitmap. With left 2,
        // top 10, width 6 and height 8, the area runs from (1, 1) to (9, 11), the 8 by 10 pixels
        // of the bitmap.
        const Vector2 topRight = Pair(glyph.left + glyph.width + 1, glyph.top + 1);
        const Vector2 bottomLeft = Pair(glyph.left - 1, glyph.top - glyph.height - 1);
        return Readied{ToBitmap(glyph), Rect::FromMinMax(bottomLeft, topRight)};
    };
    if (Graphics::IsDrawingUnseen()) {
        if (const auto stored = _glyphs.find(request); stored != _glyphs.end()) return stored->second;
        auto readied = _readiedGlyphs.find(request);
        if (readied == _readiedGlyphs.end()) readied = _readiedGlyphs.emplace(request, rasterise()).first;
        // The area is the real one even though the patch is empty. The next unseen call may
        // overwrite this glyph, so the reference must be used before then.
        return _unseenGlyph = {{}, readied->second.area};
    }
    const auto [entry, isNew] = _glyphs.try_emplace(request);
    if (!isNew) return entry->second;

    auto readied = _readiedGlyphs.extract(request);
    const Readied glyph = readied ? std::move(readied.mapped()) : rasterise();
    return entry->second = {Store(glyph.bitmap), glyph.area};
}

Patch Atlas::Store(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kLargestShared) return {&Keep(Texture::Create(bitmap)), kWholeTexture};

    const Bitmap rimmed = WithRim(bitmap);
    const auto [x, y] = TakeRoom(rimmed.width, rimmed.height);
    _page->SetPixels({x, y, rimmed.width, rimmed.height}, rimmed.pixels);
    // The rim is left out, and the bottom edge has the larger y because rows count downwards. A 30
    // by 20 bitmap placed at (0, 0) gets x from 1 to 31 and y from 21 to 1, each divided by 1024.
    const Vector2 bottomLeft = Pair(x + 1, y + 1 + bitmap.height) / kPageSide;
    return {_page, Rect::FromMinMax(bottomLeft, Pair(x + 1 + bitmap.width, y + 1) / kPageSide)};
}

ShelfPacker::Place Atlas::TakeRoom(int width, int height) {
    if (const auto place = _page ? _room.Take(width, height) : std::nullopt) return *place;
    _page = &Keep(Texture::Create(kPageSide, kPageSide));
    _room = ShelfPacker(kPageSide);
    // An empty page has room for whatever Store sends: at most 402 pixels a side with the rim.
    return _room.Take(width, height).value();
}

Texture& Atlas::Keep(Texture& texture) {
    texture.SetName("UI atlas");
    _textures.emplace_back(&texture);
    _bytes += texture.MemorySize();
    return texture;
}
