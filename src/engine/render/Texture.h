#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Bitmap.h"

enum class TextureFormat { Rgba8, Alpha8 };
enum class TextureFilter { Nearest, Linear, Mipmapped };

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels kept in memory, with straight alpha and (0, 0) at the top left. Changes reach the graphics device when the
/// texture is next drawn. In content: a .png or .svg file.
class Texture : public Asset {
public:
    /// Transparent black. Like any asset that code makes, it lives until it is given to `Destroy`.
    static Texture& Create(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    static Texture& Create(Bitmap bitmap);

    void Load(const std::filesystem::path& file);

    /// Both replace the size as well as the pixels.
    void Reset(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    void Assign(Bitmap bitmap);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    std::string_view FormatName() const { return _format == TextureFormat::Rgba8 ? "RGBA32" : "Alpha8"; }
    int BytesPerPixel() const { return _format == TextureFormat::Rgba8 ? Bitmap::kChannels : 1; }
    size_t MemorySize() const override { return static_cast<size_t>(_width) * _height * BytesPerPixel(); }

    /// These throw `IndexError` outside the texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// `pixels` holds the region's rows, top first, without padding.
    void SetPixels(PixelRect region, std::span<const uint8_t> pixels);

    std::span<const uint8_t> Pixels() const { return _pixels; }
    virtual Bitmap ToBitmap() const;

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter);
    bool Repeats() const { return _repeats; }
    void SetRepeats(bool repeats);

    /// For the device's copy: the rows from `first` to before `end` that changed since the last call.
    struct Rows {
        int first = 0;
        int end = 0;
    };
    Rows TakeChangedRows();

protected:
    void SetSize(int width, int height);

private:
    size_t OffsetOf(PixelRect region) const;
    void MarkChanged(Rows rows);

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba8;
    TextureFilter _filter = TextureFilter::Linear;
    bool _repeats = false;
    std::vector<uint8_t> _pixels;
    Rows _changed;
};

/// A texture that a camera draws into. Its pixels lie on the graphics device alone: read them with `ToBitmap`.
class RenderTexture : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type) { type.Base<Texture>(); }
    static RenderTexture& Create(int width, int height);

    /// Transparent black without a window.
    Bitmap ToBitmap() const override;
};
