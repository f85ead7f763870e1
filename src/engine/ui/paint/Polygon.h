#pragma once

#include <array>
#include <span>

#include "engine/math/Rect.h"

/// A textured convex shape, small enough for the stack. Cutting shapes, not pixels, lets masked and filled graphics
/// share one draw call with all the others.
class Polygon {
public:
    /// Each cut can add one: a fill makes two, and a soft mask eight more.
    static constexpr size_t kMaxCorners = 14;

    struct Corner {
        Vector2 position;
        Vector2 uv;
    };

    /// `uv.Min()` lies at `area.Min()`; the sides of `uv` may be negative.
    Polygon(Rect area, Rect uv);

    std::span<Corner> Corners() { return {_corners.data(), _count}; }
    std::span<const Corner> Corners() const { return {_corners.data(), _count}; }
    bool IsEmpty() const { return _count < 3; }

    /// Keeps what lies on the side of `point` that `normal` points to.
    void Cut(Vector2 point, Vector2 normal);
    void CutTo(Rect area);

private:
    std::array<Corner, kMaxCorners> _corners;
    size_t _count = 4;
};
