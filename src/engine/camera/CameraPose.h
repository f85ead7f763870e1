#pragma once

#include "engine/math/Quaternion.h"

/// What a virtual camera would have the real one show.
struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    /// Vertical, in degrees.
    float fieldOfView = 40;

    /// Blends pitch and heading apart, so that a level horizon stays level.
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float t);
};
