#pragma once

#include <optional>

#include "bot/Errand.h"

struct Sight;

/// What matters most in the mission just now: health or ammunition when they are short, or else an open objective.
std::optional<Errand> ChooseMissionErrand(const Sight& sight);
