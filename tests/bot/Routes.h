#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bot/Errand.h"
#include "engine/math/Math.h"

struct Sight;

/// Which place to make for, and what has to be opened, fetched or pushed on the way.
namespace Routes {

/// The one with the shortest open path, if that is no longer than `limit`.
std::optional<Errand> Nearest(Vector3 from, std::span<const Errand> errands, float limit = Math::kInfinity);

/// The nearest one or, when all are shut away, the first thing to do about that.
std::optional<Errand> FirstStepTowards(const Sight& sight, std::span<const Errand> errands);

}  // namespace Routes
