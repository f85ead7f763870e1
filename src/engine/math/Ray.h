/*
 * A starting point and a direction, which the constructor normalises so that distances along it
 * are true lengths.
 */
#pragma once

#include "engine/math/Vector3.h"

struct Ray {
    Vector3 origin;
    /// Of unit length.
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(Vector3 from, Vector3 along) : origin(from), direction(along.Normalized()) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};
