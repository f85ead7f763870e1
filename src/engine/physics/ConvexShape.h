#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"

/// A collider's geometry in the world, with its object's scale worked in.
struct ConvexShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation;
    /// Of the box that just holds the shape. A capsule stands along its own Y.
    Vector3 halfSize;

    Bounds WorldBounds() const;
    /// Of the box that just holds the shape.
    std::array<Vector3, 8> Corners() const;
};
