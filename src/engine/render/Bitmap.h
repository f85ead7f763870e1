#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), the top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    /// Transparent black.
    static Bitmap Blank(int width, int height);

    /// Reads PNG, JPEG or SVG bytes. Throws `FormatError`.
    static Bitmap Decode(std::span<const uint8_t> bytes);

    /// Draws an SVG `width` pixels wide, and as high as its proportions make it. Throws `FormatError`.
    static Bitmap FromSvg(std::string_view svg, int width);

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }

    std::vector<uint8_t> EncodePng() const;

    /// Makes the folder when it is missing. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};
