/*
 * Filters a signal sample by sample, carrying two state values between calls. Tune must run before
 * the first Process, and may run again at any moment because it leaves that state alone.
 */
#pragma once

#include <algorithm>

#include "Recipe.h"
#include "Signal.h"

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    explicit Filter(FilterKind kind) : _kind(kind) {}

    void Tune(float hertz, float q) {
        // Capped at 0.45 of the sample rate, about 19.8 kHz, because the tangent runs to infinity
        // at half of it.
        _slope = std::tan(kPi * std::min(hertz * kSampleSeconds, 0.45f));
        _damping = 1 / q;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    float Process(float input) {
        const float band = _scale * (_band + _slope * (input - _low));
        const float low = _low + _slope * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        if (_kind == FilterKind::LowPass) return low;
        // The damping brings the gain at the centre to 1, whatever q is.
        if (_kind == FilterKind::BandPass) return band * _damping;
        return input - band * _damping - low;
    }

private:
    FilterKind _kind;
    float _slope = 0;
    float _damping = 1;
    float _scale = 1;
    float _band = 0;
    float _low = 0;
};
