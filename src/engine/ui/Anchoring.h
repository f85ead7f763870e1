#pragma once

#include "engine/core/Types.h"
#include "engine/math/Rect.h"

/// Distances inward from the four sides of a rectangle.
struct Insets {
    /// Content may also give one number for all four, or `[horizontal, vertical]`.
    static void Describe(TypeBuilder<Insets>& type);

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Lower() const { return {left, bottom}; }
    Vector2 Upper() const { return {right, top}; }
    Vector2 Total() const { return Lower() + Upper(); }
    Rect Shrink(Rect area) const { return Rect::FromMinMax(area.Min() + Lower(), area.Max() - Upper()); }
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void Describe(EnumBuilder<Alignment>& type);

/// As a fraction of a rectangle, from its bottom left.
Vector2 PointOf(Alignment alignment);

/// The named ways to hang a rectangle in its parent. The first nine are those of `Alignment`.
enum class Anchor {
    // clang-format off
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Stretch, StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight
    // clang-format on
};
void Describe(EnumBuilder<Anchor>& type);

/// The part of its parent that a rectangle is anchored to, in fractions. Its centre is the pivot that goes with it.
Rect AreaOf(Anchor anchor);
