#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Pixels from the pen to the top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// The shapes of one typeface. Measures are unhinted and in ems, so that text breaks alike at every pixel density.
class FontFace {
public:
    /// Throws `ContentError` when the file is no scalable font.
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float Advance(char32_t character) const { return Metrics(character).advance; }
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const { return _capHeight; }

    /// The glyph grown by `outline` on every side and moved right by `shift`; all three measures are pixels.
    GlyphBitmap Rasterise(char32_t character, float size, float outline, float shift) const;

private:
    struct GlyphMetrics {
        unsigned index = 0;
        float advance = 0;
    };

    const GlyphMetrics& Metrics(char32_t character) const;

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _capHeight = 0.7f;
    mutable std::unordered_map<char32_t, GlyphMetrics> _metrics;
};
