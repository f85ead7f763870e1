#include "Oscillator.h"

#include <algorithm>
#include <numeric>

namespace {

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
float SmoothSaw(float phase, float step) {
    const float saw = 2 * phase - 1;
    if (phase < step) return saw + std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return saw - std::pow(1 + (phase - 1) / step, 2.0f);
    return saw;
}

float Wrap(float phase) { return phase >= 1 ? phase - 1 : phase; }

}  // namespace

Oscillator::Oscillator(Wave wave, float hertz, std::uint64_t seed) : _wave(wave), _noise(seed) {
    if (wave == Wave::Saw) _phase = _noise.Unit();
    if (wave == Wave::Pluck) ExciteString(hertz);
}

float Oscillator::Next(float hertz) {
    const float step = std::min(hertz * kSampleSeconds, 0.5f);
    _phase = Wrap(_phase + step);
    switch (_wave) {
        case Wave::Sine: return std::sin(2 * kPi * _phase);
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(_phase + 0.25f) - 0.5f);
        case Wave::Saw: return SmoothSaw(_phase, step);
        case Wave::Square: return SmoothSaw(_phase, step) - SmoothSaw(Wrap(_phase + 0.5f), step);
        case Wave::Pluck: return NextOfString();
        case Wave::Noise: return _noise.Signed();
        case Wave::Rumble: return _previous = 0.99f * _previous + 0.1f * _noise.Signed();
        case Wave::Crackle: return _noise.Unit() < step ? _noise.Signed() : 0;
    }
    return 0;
}

// A string is a ring of noise, one period long, that is smoothed on every turn. The smoothing delays it by half a
// sample, and an all-pass supplies the fraction of a sample that keeps it in tune.
void Oscillator::ExciteString(float hertz) {
    const float period = std::max(kSampleRate / hertz - 0.5f, 3.0f);
    const float whole = std::floor(period - 0.1f);
    _tuning = (1 - (period - whole)) / (1 + (period - whole));
    _string.resize(static_cast<std::size_t>(whole));

    float soft = 0;
    for (std::size_t i = 0; i < _string.size(); ++i) {
        soft = std::lerp(soft, _noise.Signed(), 0.4f);
        _string[i] = soft + static_cast<float>(i) / whole;
    }
    const float mean = std::accumulate(_string.begin(), _string.end(), 0.0f) / whole;
    for (float& sample : _string) sample -= mean;
}

float Oscillator::NextOfString() {
    const float sample = _string[_stringIndex];
    const float smoothed = 0.5f * (sample + _previous);
    const float tuned = _tuning * smoothed + _tuningState;
    _tuningState = smoothed - _tuning * tuned;
    _previous = sample;
    _string[_stringIndex] = tuned;
    _stringIndex = (_stringIndex + 1) % _string.size();
    return sample;
}
