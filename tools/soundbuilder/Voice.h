#pragma once

#include "Recipe.h"
#include "Signal.h"

/// Plays a note for its length and then its release. The result peaks at 1, so that gains in a recipe mean the same
/// whatever the filters took away. `shift` is a ratio that moves the pitch and the filters together.
Samples RenderNote(const Timbre& timbre, const Note& note, float shift, std::uint64_t seed);

/// Scales all channels alike so that the greatest sample is `peak`.
void Normalise(Channels& channels, float peak);
