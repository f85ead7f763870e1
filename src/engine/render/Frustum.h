#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

struct Matrix4;

/// A view volume as six planes that face inward: left, right, bottom, top, near, far.
struct Frustum {
    static Frustum FromMatrix(const Matrix4& worldToClip);

    /// Both tests may pass something that lies just outside an edge, and never fail something inside.
    bool Intersects(const Bounds& bounds) const;
    bool Intersects(Vector3 center, float radius) const;

    std::array<Plane, 6> planes;
};
