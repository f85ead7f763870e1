#pragma once

#include <vector>

#include "engine/math/Vector3.h"

enum class PathStatus {
    Complete,
    /// Ends as near to the goal as one can get.
    Partial,
    Invalid,
};

/// Keep one and reuse it: its storage stays, and has room from the start for the corners of most paths.
struct NavMeshPath {
    static constexpr size_t kCornersAtHand = 32;

    NavMeshPath() { corners.reserve(kCornersAtHand); }

    PathStatus status = PathStatus::Invalid;
    /// From start to end, both included; empty when invalid.
    std::vector<Vector3> corners;

    bool IsComplete() const { return status == PathStatus::Complete; }
};
