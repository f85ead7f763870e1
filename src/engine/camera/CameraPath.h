#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

/// A smooth track through waypoints in its object's space, measured by distance from its start.
class CameraPath : public Component {
public:
    static void Describe(TypeBuilder<CameraPath>& type);

    float Length() const;
    /// In world space; a distance beyond either end gives that end.
    Vector3 PointAt(float distance) const;

private:
    struct Sample {
        float distance;
        Vector3 point;
    };

    const std::vector<Sample>& Samples() const;
    Vector3 SplinePoint(int segment, float t) const;

    std::vector<Vector3> _waypoints;

    mutable std::vector<Sample> _samples;
};
