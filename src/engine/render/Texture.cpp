/*
 * Keeps pixels in memory and tracks which rows changed, so that the device's copy can be brought
 * up to date. New sizes and edits record their rows through `SetSize` and `MarkChanged`, and
 * `TakeChangedRows` hands the range out and empties it. A `RenderTexture` sets only its size and
 * holds no pixels here, so its `ToBitmap` asks the `FrameRenderer`.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/math/Color32.h"
#include "engine/render/gl/FrameRenderer.h"

Texture& Texture::Create(int width, int height, TextureFormat format) {
    return Content::Create<Texture>({}, [&](Texture& texture) { texture.Reset(width, height, format); });
}

Texture& Texture::Create(Bitmap bitmap) {
    return Content::Create<Texture>({}, [&](Texture& texture) { texture.Assign(std::move(bitmap)); });
}

void Texture::Load(const std::filesystem::path& file) {
    const std::string bytes = Content::ReadFile(file);
    Assign(Bitmap::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
    _filter = TextureFilter::Mipmapped;
}

void Texture::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw ArgumentError(fmt::format("A texture cannot be {} by {}", width, height));
    _width = width;
    _height = height;
    // Replaces the pending rows instead of joining them, since those were counted in the old
    // height.
    _changed = {0, height};
}

void Texture::Reset(int width, int height, TextureFormat format) {
    SetSize(width, height);
    _format = format;
    // Must follow the new size and format, from which `MemorySize` is worked out.
    _pixels.assign(MemorySize(), 0);
}

void Texture::Assign(Bitmap bitmap) {
    SetSize(bitmap.width, bitmap.height);
    _format = TextureFormat::Rgba8;
    _pixels = std::move(bitmap.pixels);
}

size_t Texture::OffsetOf(PixelRect region) const {
    // An empty buffer, as a `RenderTexture` has, is refused first. The region's size is compared
    // with what remains after its offset, because `x + width` could overflow.
    if (_pixels.empty() || std::min({region.x, region.y, region.width, region.height}) < 0 ||
        region.width > _width - region.x || region.height > _height - region.y) {
        throw IndexError(fmt::format("The pixels at ({}, {}) lie outside the texture", region.x, region.y));
    }
    // In an `Rgba8` texture 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (static_cast<size_t>(region.y) * _width + region.x) * BytesPerPixel();
}

Color Texture::GetPixel(int x, int y) const {
    const uint8_t* pixel = &_pixels[OffsetOf({x, y, 1, 1})];
    if (_format == TextureFormat::Alpha8) return Color32{255, 255, 255, *pixel}.ToColor();
    return Color32{pixel[0], pixel[1], pixel[2], pixel[3]}.ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    const auto [r, g, b, a] = Color32::From(color);
    const uint8_t bytes[] = {r, g, b, a};
    // Takes all four bytes for `Rgba8`, but for `Alpha8` the last one alone, which is the alpha.
    SetPixels({x, y, 1, 1}, std::span<const uint8_t>(bytes).last(BytesPerPixel()));
}

void Texture::SetPixels(PixelRect region, std::span<const uint8_t> pixels) {
    uint8_t* target = _pixels.data() + OffsetOf(region);
    const size_t rowSize = static_cast<size_t>(region.width) * BytesPerPixel();
    if (pixels.size() < rowSize * region.height) throw ArgumentError("Too few pixels for the texture's region");
    for (size_t row = 0; row < static_cast<size_t>(region.height); ++row) {
        // The source rows are packed to the region's width, while the target steps by the
        // texture's full width.
        std::ranges::copy(pixels.subspan(row * rowSize, rowSize), target + row * _width * BytesPerPixel());
    }
    MarkChanged({region.y, region.y + region.height});
}

Bitmap Texture::ToBitmap() const {
    if (_format == TextureFormat::Rgba8) return {_width, _height, _pixels};
    // Starts as opaque white, so that only the fourth byte of each pixel, its alpha, remains to be
    // written.
    Bitmap bitmap{_width, _height, std::vector<uint8_t>(_pixels.size() * Bitmap::kChannels, 255)};
    for (size_t i = 0; i < _pixels.size(); ++i) bitmap.pixels[i * Bitmap::kChannels + 3] = _pixels[i];
    return bitmap;
}

void Texture::SetFilter(TextureFilter filter) {
    // Marks all the rows although no pixel differs, so that a new filter also counts as a change.
    if (std::exchange(_filter, filter) != filter) MarkChanged({0, _height});
}

void Texture::SetRepeats(bool repeats) {
    if (std::exchange(_repeats, repeats) != repeats) MarkChanged({0, _height});
}

void Texture::MarkChanged(Rows rows) {
    // A clean state is told apart because joining with its 0 would stretch the range to the top
    // row. Ranges 2 to 3 and 6 to 8 join as 2 to 8, which takes in the unchanged rows between.
    const bool wasClean = _changed.first == _changed.end;
    _changed = wasClean ? rows : Rows{std::min(_changed.first, rows.first), std::max(_changed.end, rows.end)};
}

Texture::Rows Texture::TakeChangedRows() { return std::exchange(_changed, {}); }

RenderTexture& RenderTexture::Create(int width, int height) {
    return Content::Create<RenderTexture>({}, [&](RenderTexture& texture) { texture.SetSize(width, height); });
}

Bitmap RenderTexture::ToBitmap() const {
    auto* renderer = Engine::Find<FrameRenderer>();
    return renderer ? renderer->Read(*this) : Bitmap::Blank(Width(), Height());
}
