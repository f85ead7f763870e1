#pragma once

#include "Signal.h"

/// The echo of `dry` alone, which falls by 60 dB in `seconds`. Each channel gets a room of a slightly different size.
Samples Reverberate(const Samples& dry, float seconds, std::size_t channel);
