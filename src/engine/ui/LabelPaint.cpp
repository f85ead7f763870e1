/*
 * Draws the whole text once for each coat, shadow, outline and then face, so that no outline
 * covers a neighbour's face, and puts the caret on top. Each pass takes its positions from
 * `Placed` and its pictures from the painter, at the pixel size they will have on the screen.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/paint/Painter.h"

namespace {

/// Text of more pixels to the em is evenly spaced on whole pixels.
constexpr float kLargestSubpixelSize = 32;
// Beyond this many pixels a character's picture is stretched: size 400 at 2 pixels a unit is
// fetched at 0.9 pixels a unit, which is 360.
constexpr float kLargestSize = 360;

}  // namespace

void Label::Paint(Painter& painter) {
    if (GetColor().a <= 0) return;
    if (_shadow != Vector2::Zero()) PaintCoat(painter, Coat::Shadow);
    if (_outline > 0) PaintCoat(painter, Coat::Outline);
    PaintCoat(painter, Coat::Face);
    if (_caret) PaintCaret(painter);
}

// Outline and shadow fade with the text: a shadow of alpha 0.5 under a label of alpha 0.5 is drawn
// at 0.25. A tag's alpha multiplies the label's too.
Color Label::ColorOf(const StyledCharacter& character, Coat coat) const {
    const float alpha = GetColor().a * (character.color ? character.color->a : 1);
    if (coat == Coat::Face) return character.color.value_or(GetColor()).WithAlpha(alpha);
    const Color color = coat == Coat::Outline ? _outlineColor : _shadowColor;
    return color.WithAlpha(color.a * alpha);
}

void Label::PaintCoat(Painter& painter, Coat coat) const {
    const TextLayout& layout = Placed();
    const auto cells = layout.Cells();
    const size_t count = _visibleCharacters < 0 ? cells.size() : std::min<size_t>(_visibleCharacters, cells.size());
    // Shadow and outline shrink with text that was made smaller to fit: 36 laid out at 18 halves
    // them.
    const float shrinkage = _fontSize > 0 ? layout.FontSize() / _fontSize : 0;
    const Vector2 origin = Origin() + (coat == Coat::Shadow ? _shadow * shrinkage : Vector2::Zero());
    const Font& font = UsedFont();

    for (size_t i = 0; i < count; ++i) {
        const StyledCharacter& character = _parsed.characters[i];
        const float size = layout.FontSize() * character.scale;
        if (IsBlank(character.code) || size <= 0) continue;

        const float resolution = std::min(painter.Resolution(), kLargestSize / size);
        // The root keeps outlines of mixed sizes closer: a character at scale 4 gets one twice as
        // wide, not four times.
        const float outline = coat == Coat::Face ? 0 : _outline * shrinkage * std::sqrt(character.scale);
        const Vector2 exact = origin + cells[i].pen;
        Vector2 pen = painter.Snap(exact);
        int subpixel = 0;
        if (painter.IsCrisp() && size * resolution <= kLargestSubpixelSize) {
            // The pen must not lie right of the exact place, or the fraction below would be
            // negative. If 10.6 snaps to 11 at one pixel a unit, the pen goes back to 10 and 0.6
            // picks the subpixel step.
            if (pen.x > exact.x) pen.x -= 1 / resolution;
            subpixel = Math::FloorToInt((exact.x - pen.x) * resolution * Atlas::kSubpixels);
        }

        const auto& [patch, area] =
            painter.Pictures().Character(font, character.code, size * resolution, outline * resolution, subpixel);
        painter.Draw(Rect::FromMinMax(pen + area.Min() / resolution, pen + area.Max() / resolution), patch,
                     ColorOf(character, coat));
    }
}

void Label::PaintCaret(Painter& painter) const {
    constexpr float kWidthInEms = 0.06f;
    const auto cells = Placed().Cells();
    const float height = _layout.FontSize() * _lineSpacing;
    const auto index = static_cast<size_t>(std::max(*_caret, 0));

    // For empty text the caret's top is raised by part of its height: none when aligned to the
    // top, half in the middle, all of it at the bottom.
    Vector2 top{0, height * (1 - PointOf(_alignment).y)};
    if (index < cells.size()) {
        top = {cells[index].pen.x, cells[index].top};
    } else if (!cells.empty() && _parsed.characters.back().code == '\n') {
        // After a final line break the caret stands on the new line, which has no cell to take a
        // place from.
        top = {_layout.Size().x * PointOf(_alignment).x, cells.back().bottom};
    } else if (!cells.empty()) {
        top = cells.back().Area().Max();
    }
    top += Origin();
    // At least one pixel wide, so that it does not vanish in small text.
    const float width = std::max(_layout.FontSize() * kWidthInEms, 1 / painter.Resolution());
    painter.Draw(painter.Snap(Rect{top.x, top.y - height, width, height}), painter.Pictures().White(), GetColor());
}
