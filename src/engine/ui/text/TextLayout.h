#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/text/RichText.h"

class FontFace;

/// Places characters in lines. The block's top left corner is the origin, with y up.
class TextLayout {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Style {
        float fontSize = 0;
        /// Ems from one line to the next.
        float lineSpacing = 1.2f;
        /// Ems added between characters.
        float letterSpacing = 0;
        /// Where lines are broken.
        float wrapWidth = kUnlimited;
        /// Where short lines stand in the block: 0 is left and 1 right.
        float alignment = 0;

        bool operator==(const Style&) const = default;
    };

    /// One for each character, blanks and line breaks too.
    struct Cell {
        /// On the baseline.
        Vector2 pen;
        float advance = 0;
        float top = 0;
        float bottom = 0;

        Rect Area() const { return {pen.x, bottom, advance, top - bottom}; }
    };

    void Build(std::span<const StyledCharacter> text, const FontFace& face, const Style& style);

    /// Builds at the largest font size, from the style's down to `smallest`, at which the text fits in `room` with no
    /// word split.
    void BuildToFit(std::span<const StyledCharacter> text, const FontFace& face, Style style, Vector2 room,
                    float smallest);

    std::span<const Cell> Cells() const { return _cells; }
    Vector2 Size() const { return _size; }
    float FontSize() const { return _style.fontSize; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

private:
    struct Line {
        size_t first;
        size_t end;
        float width;
    };

    void MeasureCharacters(std::span<const StyledCharacter> text, const FontFace& face);
    Line BreakLine(std::span<const StyledCharacter> text, size_t first);
    void PlaceLine(std::span<const StyledCharacter> text, const Line& line, float capHeight);

    Style _style;
    std::vector<Cell> _cells;
    std::vector<Line> _lines;
    Vector2 _size;
    bool _splitsWord = false;
};

/// Takes up room, if any, and draws nothing.
inline bool IsBlank(char32_t code) { return code <= ' '; }
