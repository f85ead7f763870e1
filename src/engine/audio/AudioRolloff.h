#pragma once

#include "engine/core/TypeBuilder.h"

/// How a positioned sound fades beyond its minimum distance.
enum class AudioRolloff {
    /// Halves with each doubling of the distance, and fades no further beyond the maximum.
    Logarithmic,
    /// Evenly, to silence at the maximum.
    Linear,
};

inline void Describe(EnumBuilder<AudioRolloff>& type) { type.Values({"Logarithmic", "Linear"}); }
