#pragma once

#include <vector>

#include "engine/physics/ConvexShape.h"

/// Everything that a navigation mesh is made from, obstacles aside.
struct BakeInput {
    struct Solid {
        ConvexShape shape;
        Bounds bounds;
        bool isWalkable = false;
    };

    struct Area {
        ConvexShape volume;
        int area = 0;
    };

    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.3f;
    /// In degrees.
    float slopeLimit = 45;
    int defaultArea = 0;
    Bounds bounds;
    std::vector<Solid> solids;
    /// A later one paints over an earlier one.
    std::vector<Area> areas;
};
