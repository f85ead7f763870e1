/*
 * Computes a shape's corners and the axis-aligned box around it.
 */
#include "engine/physics/ConvexShape.h"

Bounds ConvexShape::WorldBounds() const {
    // Turning does not change a sphere's bounds, whereas turned corners would make them too large.
    if (kind == Kind::Sphere) return {center, halfSize};
    Bounds bounds{center, {}};
    for (const Vector3 corner : Corners()) bounds.Encapsulate(corner);
    return bounds;
}

std::array<Vector3, 8> ConvexShape::Corners() const {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of `i` choose the sides on X, Y and Z: 5 gives (1, -1, 1).
        const Vector3 side{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
        corners[i] = center + rotation * Vector3::Scale(halfSize, side);
    }
    return corners;
}
