#pragma once

#include <optional>

#include "bot/Errand.h"

struct Sight;

/// What matters most in the mission just now: health or ammunition when they are short, or else an open objective.
/// One who does not hunt waits at the trigger of the zombies that an objective wants dead.
std::optional<Errand> ChooseMissionErrand(const Sight& sight, bool hunts = true);
