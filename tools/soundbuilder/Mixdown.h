#pragma once

#include "Recipe.h"
#include "Signal.h"

/// Plays all layers of a recipe into finished channels. The seed makes one variant differ from the next.
Channels MixDown(const Recipe& recipe, std::uint64_t seed);
