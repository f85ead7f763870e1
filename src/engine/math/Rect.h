#pragma once

#include "engine/math/Vector2.h"

/// `x` and `y` are the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The lower edges are inside, the upper ones outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    constexpr bool Overlaps(Rect other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    /// Wider and taller by `by` on each side; smaller where `by` is less than nothing.
    constexpr Rect Grown(Vector2 by) const { return {x - by.x, y - by.y, width + 2 * by.x, height + 2 * by.y}; }

    /// Has no area when the two do not overlap.
    constexpr Rect Intersection(Rect other) const {
        const Vector2 min = Vector2::Max(Min(), other.Min());
        return FromMinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
    }

    constexpr bool operator==(const Rect&) const = default;
};
