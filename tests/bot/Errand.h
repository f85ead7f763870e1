#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

/// Somewhere to go next, and why.
struct Errand {
    std::string_view purpose;
    Vector3 place;
    /// For a crate: the way to shove from the place.
    Vector3 shove{};
    /// How near counts as there, when a path ends short of the place.
    float reach = 1.2f;
};
