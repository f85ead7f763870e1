/*
 * Breaks styled characters into lines and gives each one a pen position, a top and a bottom. Build
 * measures the advances first, then breaks lines with them while it finds the widest, and places
 * the lines last, since alignment needs the final width. BuildToFit repeats all of this at smaller
 * sizes until the block fits. The cells run parallel to the text, so both share one index.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/ui/text/FontFace.h"

namespace {

/// Lets text stay on one line in a rectangle that was fitted to it, rounding aside.
constexpr float kSlack = 0.01f;
constexpr float kSpacesInTab = 4;

float AdvanceOf(char32_t code, const FontFace& face) {
    if (code == '\t') return face.Advance(' ') * kSpacesInTab;
    return code < ' ' ? 0 : face.Advance(code);
}

}  // namespace

void TextLayout::Build(std::span<const StyledCharacter> text, const FontFace& face, const Style& style) {
    _style = style;
    _size = {};
    _splitsWord = false;
    _lines.clear();
    MeasureCharacters(text, face);
    // Each line starts where the last one ended. BreakLine takes at least one character every
    // time, which is what ends this loop.
    for (size_t first = 0; first < text.size(); first = _lines.back().end) {
        _lines.push_back(BreakLine(text, first));
        _size.x = std::max(_size.x, _lines.back().width);
    }
    for (const Line& line : _lines) PlaceLine(text, line, face.CapHeight());
}

void TextLayout::BuildToFit(std::span<const StyledCharacter> text, const FontFace& face, Style style, Vector2 room,
                            float smallest) {
    constexpr float kStep = 0.95f;
    for (;;) {
        Build(text, face, style);
        // The air above the first line and below the last may stick out.
        const float air = std::max(style.lineSpacing - face.CapHeight(), 0.0f) * style.fontSize;
        const bool fits = !_splitsWord && _size.x <= room.x + kSlack && _size.y - air <= room.y;
        if (fits || style.fontSize <= smallest) return;
        // From 40 the sizes run 40, 38, 36.1 and so on. The clamp makes `smallest` itself the last
        // size tried, and that layout is kept even if it does not fit.
        style.fontSize = std::max(style.fontSize * kStep, smallest);
    }
}

void TextLayout::MeasureCharacters(std::span<const StyledCharacter> text, const FontFace& face) {
    _cells.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        float ems = AdvanceOf(text[i].code, face);
        // Kerning and spacing go into the advance of the left character of a pair, so the last
        // character of the text has neither.
        if (i + 1 < text.size()) ems += face.Kerning(text[i].code, text[i + 1].code) + _style.letterSpacing;
        _cells[i].advance = ems * _style.fontSize * text[i].scale;
    }
}

TextLayout::Line TextLayout::BreakLine(std::span<const StyledCharacter> text, size_t first) {
    // The last place to break after a whole word; an `end` equal to `first` means none so far.
    // With advances of 10 and a wrap width of 30, "ab cd" overflows at 'c' and returns "ab " with
    // width 20, because `inked` leaves out trailing blanks.
    Line wholeWords{first, first, 0};
    float pen = 0;
    float inked = 0;
    for (size_t i = first; i < text.size(); ++i) {
        const char32_t code = text[i].code;
        if (code == '\n') return {first, i + 1, inked};
        pen += _cells[i].advance;
        if (!IsBlank(code)) {
            // A line's first character is accepted however wide it is; otherwise the line would be
            // empty.
            if (pen > _style.wrapWidth + kSlack && i > first) {
                if (wholeWords.end > first) return wholeWords;
                _splitsWord = true;
                return {first, i, inked};
            }
            inked = pen;
        }
        if ((IsBlank(code) || code == '-') && inked > 0) wholeWords = {first, i + 1, inked};
    }
    return {first, text.size(), inked};
}

void TextLayout::PlaceLine(std::span<const StyledCharacter> text, const Line& line, float capHeight) {
    const auto characters = text.subspan(line.first, line.end - line.first);
    // The largest character sets the height of the line. The maximum needs a line that is not
    // empty, which BreakLine ensures.
    const float em = std::ranges::max(characters, {}, &StyledCharacter::scale).scale * _style.fontSize;
    const float height = em * _style.lineSpacing;
    // `_size.y` holds the heights of the lines above, so lines must be placed in order. At 10
    // units, spacing 1.2 and capitals of 0.7, the first baseline is at -9.5, with 2.5 units above
    // and below the capitals.
    const float top = -_size.y;

    // Capitals stand in the middle of their line, whatever the font says of its ascent.
    Vector2 pen{(_size.x - line.width) * _style.alignment, top - (height + capHeight * em) / 2};
    for (size_t i = line.first; i < line.end; ++i) {
        _cells[i] = {pen, _cells[i].advance, top, top - height};
        pen.x += _cells[i].advance;
    }
    _size.y += height;
}
