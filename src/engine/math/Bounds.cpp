/*
 * Grows, tests and transforms boxes kept as a centre and half sizes, going through corners only to
 * merge two of them.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

#include "engine/math/Matrix4.h"

void Bounds::Encapsulate(Vector3 point) { Encapsulate(Bounds{point, Vector3::Zero()}); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    // Shrinks the other box to its centre and grows this one to match, so boxes that only touch
    // still intersect.
    return Bounds{center, extents + other.extents}.Contains(other.center);
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 makes a ray from inside report 0 and a box wholly behind the origin miss,
    // since `leave` is then negative.
    float enter = 0;
    float leave = Math::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        // A ray parallel to these faces never crosses them, so it either misses or leaves the
        // range alone; dividing would give infinity or NaN.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > extents[axis]) return std::nullopt;
            continue;
        }
        const float middle = offset / ray.direction[axis];
        // The absolute value keeps `middle - reach` the nearer face whichever way the ray runs:
        // centre 5, extent 1 and direction 1 give 4 to 6.
        const float reach = extents[axis] / std::abs(ray.direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 edge = matrix.columns[axis].XYZ() * extents[axis];
        // Adding absolute values takes the farthest corner on each axis, whatever the signs in the
        // matrix.
        reach += Vector3::Max(edge, -edge);
    }
    return {matrix.MultiplyPoint(center), reach};
}
