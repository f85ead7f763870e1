/*
 * Turns encoded images into RGBA pixels and pixels into PNG bytes, through SDL surfaces. Decoding
 * wraps the bytes in a stream, lets SDL_image draw a surface and copies that into a `Bitmap`;
 * encoding runs the other way into a growing vector. Surfaces and streams sit in owning pointers,
 * so an exception on the way still releases them.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream ReadFrom(const void* bytes, size_t size) {
    // The stream reads the caller's bytes in place, so they must outlive it. SDL returns null for
    // a size of zero, which is how empty input ends in the exception.
    Stream stream(SDL_RWFromConstMem(bytes, static_cast<int>(size)), SDL_RWclose);
    if (!stream) throw FormatError("Not an image: there are no bytes");
    return stream;
}

// Only writing and closing are set up, so nothing may read or seek here. `bytes` must outlive the
// stream.
Stream AppendTo(std::vector<uint8_t>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        auto& target = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return {stream, SDL_RWclose};
}

Surface Own(SDL_Surface* decoded) {
    if (!decoded) throw FormatError(fmt::format("Not an image: {}", SDL_GetError()));
    return {decoded, SDL_FreeSurface};
}

Bitmap ToBitmap(const Surface& decoded) {
    // RGBA32 means red, green, blue, alpha in memory order on any machine, as `Bitmap` stores
    // them.
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap = Bitmap::Blank(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Copied row by row because a surface may pad its rows: `pitch` can be more than width *
        // 4.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(bitmap.At(0, y), row, static_cast<size_t>(bitmap.width) * Bitmap::kChannels);
    }
    return bitmap;
}

Surface Rasterise(std::string_view svg, int width) {
    // A height of 0 leaves it to the SVG's proportions. The temporary stream lives until the whole
    // expression is done, so it is still open while SDL_image reads.
    return Own(IMG_LoadSizedSVG_RW(ReadFrom(svg.data(), svg.size()).get(), width, 0));
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    if (width <= 0 || height <= 0) throw ArgumentError(fmt::format("An image cannot be {} by {}", width, height));
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels)};
}

Bitmap Bitmap::Decode(std::span<const uint8_t> bytes) {
    // SDL_FALSE leaves closing to the `Stream`, which would otherwise close it a second time.
    return ToBitmap(Own(IMG_Load_RW(ReadFrom(bytes.data(), bytes.size()).get(), SDL_FALSE)));
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width) { return ToBitmap(Rasterise(svg, std::max(width, 1))); }

std::vector<uint8_t> Bitmap::EncodePng() const {
    // The surface borrows `pixels` without copying; the cast is needed only because SDL takes a
    // mutable pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::vector<uint8_t> bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), AppendTo(bytes).get(), SDL_FALSE) != 0) {
        throw InvalidOperationError(fmt::format("Cannot encode a PNG: {}", SDL_GetError()));
    }
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    // Encoded before the file is opened, so a failure here leaves an existing file as it was.
    const std::vector<uint8_t> bytes = EncodePng();
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors of buffered writes, and a file that failed to open is caught here
    // as well.
    if (!file.flush()) throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
}
