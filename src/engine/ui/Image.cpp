/*
 * Draws a sprite whole, as nine slices, or as a plain block when there is none. `Paint` picks the
 * way, and all three end in `PaintPiece`, which cuts each piece to the fill amount. Pictures are
 * asked for at a scale that suits the painter's resolution, within a limit on pixels.
 * `NaturalSize` feeds the layout through the content width and height.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Painter.h"

namespace {

/// Lowers a sprite's resolution where drawing it afresh would stall the frame.
float Affordable(float scale, Vector2 size) {
    constexpr float kMostPixels = 1.5e6f;
    constexpr float kLongestSide = 2048;
    // The smallest of three scales wins, so this never raises one. A 1000 by 1000 sprite wanted at
    // 2 is held to about 1.22 by the pixel count, before the side limit of 2.048 matters.
    return std::min({scale, std::sqrt(kMostPixels / (size.x * size.y)), kLongestSide / std::max(size.x, size.y)});
}

Rect FitInside(Rect room, Vector2 shape, Vector2 pivot) {
    const Vector2 size = shape * std::min(room.width / shape.x, room.height / shape.y);
    // The pivot shares out the spare room. A square in a room of 200 by 100 becomes 100 by 100,
    // and a pivot of 0.5 leaves 50 on either side.
    const Vector2 min = room.Min() + Vector2::Scale(room.Size() - size, pivot);
    return Rect::FromMinMax(min, min + size);
}

}  // namespace

void Describe(EnumBuilder<FillDirection>& type) {
    type.Values({"right", "left", "up", "down", "clockwise", "anticlockwise"});
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("fill", &Image::_fillAmount)
        .Field("fillDirection", &Image::_fillDirection)
        .Field("keepAspect", &Image::_keepsAspect)
        .Field("borderScale", &Image::_borderScale)
        .Field("hollow", &Image::_isHollow);
}

Vector2 Image::NaturalSize() const {
    if (!_sprite) return {};
    // A sliced sprite needs room only for its borders, as its middle stretches.
    return _sprite->IsSliced() ? _sprite->Borders().Total() * _borderScale : _sprite->Size();
}

float Image::ContentWidth() const { return NaturalSize().x; }

float Image::ContentHeight(float width) const {
    const Vector2 size = NaturalSize();
    // A whole sprite keeps its shape when the width is set: one of 200 by 100 at width 50 asks for
    // a height of 25.
    return _sprite && !_sprite->IsSliced() && Rectangle().HasOwnWidth() ? width * size.y / size.x : size.y;
}

void Image::Paint(Painter& painter) {
    const Rect area = Rectangle().LocalRect();
    // Leaving on an empty area also keeps zero sizes out of the sums below.
    if (area.width <= 0 || area.height <= 0 || _fillAmount <= 0 || GetColor().a <= 0) return;
    if (!_sprite) return PaintPiece(painter, painter.Snap(area), painter.Pictures().White(), area);
    if (_sprite->IsSliced()) return PaintSliced(painter, area);
    PaintWhole(painter, _keepsAspect ? FitInside(area, _sprite->Size(), Rectangle().Pivot()) : area);
}

void Image::PaintWhole(Painter& painter, Rect area) const {
    constexpr float kStepsPerDoubling = 6;
    const Vector2 size = _sprite->Size();
    // The larger ratio is taken, so that neither axis is short of detail when the sprite is
    // stretched unevenly.
    const float wanted = std::max(area.width / size.x, area.height / size.y) * painter.Resolution();
    const float scale = Affordable(RoundUpScale(wanted, kStepsPerDoubling), size);
    PaintPiece(painter, painter.Snap(area), painter.Pictures().Picture(*_sprite, scale), area);
}

void Image::PaintSliced(Painter& painter, Rect area) const {
    const Insets& borders = _sprite->Borders();
    const Vector2 size = _sprite->Size();
    const Patch patch = painter.Pictures().Picture(*_sprite, Affordable(_borderScale * painter.Resolution(), size));

    // Borders that do not fit shrink alike on both axes, which keeps round corners round.
    float scale = _borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        // With 40 units of borders across an area 20 wide, the scale falls to 0.5 and the middle
        // column has no width.
        if (borders.Total()[axis] > 0) scale = std::min(scale, area.Size()[axis] / borders.Total()[axis]);
    }
    // Neighbouring pieces share these snapped lines, so no gap or overlap opens between them.
    const Vector2 lines[] = {painter.Snap(area.Min()), painter.Snap(area.Min() + borders.Lower() * scale),
                             painter.Snap(area.Max() - borders.Upper() * scale), painter.Snap(area.Max())};
    const Vector2 perUnit{1 / size.x, 1 / size.y};
    // The same four lines as fractions of the sprite: a lower border of 20 on a width of 100 cuts
    // at 0.2.
    const Vector2 cuts[] = {Vector2::Zero(), Vector2::Scale(borders.Lower(), perUnit),
                            Vector2::One() - Vector2::Scale(borders.Upper(), perUnit), Vector2::One()};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [=](const Vector2* at) {
                return Rect::FromMinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            const Rect piece = cell(lines);
            const bool isCentre = row == 1 && column == 1;
            if (piece.width > 0 && piece.height > 0 && !(isCentre && _isHollow))
                PaintPiece(painter, piece, patch.Part(cell(cuts)), area);
        }
    }
}

// The fill is measured on `whole`, not on the piece, so the nine slices of one image are cut along
// a common line.
void Image::PaintPiece(Painter& painter, Rect piece, const Patch& patch, Rect whole) const {
    Polygon shape(piece, patch.uv);
    if (_fillAmount >= 1) return painter.Draw(shape, patch.texture, GetColor());

    const Vector2 centre = whole.Center();
    // Relies on the four straight directions coming first in the enum, in the order of `kWays`.
    if (_fillDirection < FillDirection::Clockwise) {
        constexpr Vector2 kWays[] = {Vector2::Right(), Vector2::Left(), Vector2::Up(), Vector2::Down()};
        const Vector2 way = kWays[static_cast<int>(_fillDirection)];
        shape.Cut(centre + Vector2::Scale(way, whole.Size()) * (_fillAmount - 0.5f), -way);
        return painter.Draw(shape, patch.texture, GetColor());
    }

    // More than half a turn is not convex, so the two halves are drawn apart.
    const float side = _fillDirection == FillDirection::Clockwise ? 1 : -1;
    const bool isPastHalf = _fillAmount > 0.5f;
    if (isPastHalf) {
        Polygon firstHalf = shape;
        firstHalf.Cut(centre, {side, 0});
        painter.Draw(firstHalf, patch.texture, GetColor());
    }
    const float angle = _fillAmount * Math::kTwoPi;
    // Past half, this is the second half of the turn; the first was drawn in full above.
    shape.Cut(centre, {isPastHalf ? -side : side, 0});
    // Clockwise at 0.25 the angle is a quarter turn and the kept side is up, which leaves the
    // upper right quarter. At 0.75 it is down, which leaves the lower left quarter beside the full
    // right half.
    shape.Cut(centre, {-side * std::cos(angle), std::sin(angle)});
    painter.Draw(shape, patch.texture, GetColor());
}
