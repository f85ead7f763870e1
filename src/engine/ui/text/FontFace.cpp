/*
 * Reads one scalable font through FreeType, giving measures as fractions of the em and glyphs as
 * coverage bitmaps. Metrics caches the index and advance of each character, and Kerning and
 * Rasterise take their glyph index from it. Rasterise sets the size on the shared face and then
 * works on its own copy of the glyph: outline, shift, render, copy out.
 */
#include "engine/ui/text/FontFace.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/Errors.h"

namespace {

FT_Pos ToSixtyFourths(float pixels) { return std::lround(pixels * 64); }

// Replaces the glyph by its outer border and frees the old one. Without a stroker the glyph stays
// as it was, so the text loses its outline but is still drawn.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap copy{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
    copy.coverage.reserve(size_t{source.width} * source.rows);
    for (ptrdiff_t row = 0; row < copy.height; ++row) {
        // Rows are copied one at a time because the pitch, the step between rows in bytes, can
        // differ from the width.
        const uint8_t* first = source.buffer + row * source.pitch;
        copy.coverage.insert(copy.coverage.end(), first, first + source.width);
    }
    return copy;
}

}  // namespace

FontFace::FontFace(const std::string& path) {
    if (FT_Init_FreeType(&_library) != 0) throw ContentError(path + ": FreeType could not start");
    if (FT_New_Face(_library, path.c_str(), 0, &_face) != 0 || !FT_IS_SCALABLE(_face)) {
        // The destructor does not run when the constructor throws, so the library is closed here,
        // which also frees a face that did open.
        FT_Done_FreeType(_library);
        throw ContentError(path + ": not a scalable font");
    }
    if (FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE) == 0) {
        // Unscaled measures are in font units: 1400 in an em of 2000 gives 0.7.
        _capHeight = static_cast<float>(_face->glyph->metrics.horiBearingY) / _face->units_per_EM;
    }
}

FontFace::~FontFace() { FT_Done_FreeType(_library); }

const FontFace::GlyphMetrics& FontFace::Metrics(char32_t character) const {
    // The entry is made before the glyph loads, so a character that fails is not tried again.
    const auto [entry, isNew] = _metrics.try_emplace(character);
    GlyphMetrics& metrics = entry->second;
    if (!isNew) return metrics;

    metrics.index = FT_Get_Char_Index(_face, character);
    if (FT_Load_Glyph(_face, metrics.index, FT_LOAD_NO_SCALE) == 0) {
        metrics.advance = static_cast<float>(_face->glyph->metrics.horiAdvance) / _face->units_per_EM;
    }
    return metrics;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    if (!FT_HAS_KERNING(_face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(_face, Metrics(left).index, Metrics(right).index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _face->units_per_EM;
}

GlyphBitmap FontFace::Rasterise(char32_t character, float size, float outline, float shift) const {
    constexpr FT_UInt kPointsPerInch = 72;
    const unsigned index = Metrics(character).index;
    FT_Glyph glyph = nullptr;
    // A width of 0 means the same as the height, and at 72 points to the inch a point is a pixel.
    if (FT_Set_Char_Size(_face, 0, ToSixtyFourths(std::max(size, 1.0f)), kPointsPerInch, kPointsPerInch) != 0 ||
        FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Grow(_library, glyph, outline);

    // The shift is in 64ths of a pixel too: a quarter of a pixel is 16.
    FT_Vector origin{ToSixtyFourths(shift), 0};
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // On success the rendering has put a bitmap glyph in place of the outline and freed the
    // latter; on failure the outline is still there. Either way, one glyph is left to free.
    FT_Done_Glyph(glyph);
    return bitmap;
}
