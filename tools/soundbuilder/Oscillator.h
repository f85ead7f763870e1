#pragma once

#include "Recipe.h"
#include "Signal.h"

/// The raw wave of one partial, before filters and envelope.
class Oscillator {
public:
    Oscillator(Wave wave, float hertz, std::uint64_t seed);

    float Next(float hertz);

private:
    void ExciteString(float hertz);
    float NextOfString();

    Wave _wave;
    Noise _noise;
    float _phase = 0;
    float _previous = 0;
    Samples _string;
    std::size_t _stringIndex = 0;
    float _tuning = 0;
    float _tuningState = 0;
};
