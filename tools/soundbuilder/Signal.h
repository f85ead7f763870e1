#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;

using Samples = std::vector<float>;

/// One channel, or left and right.
using Channels = std::vector<Samples>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

inline float SemitonesToRatio(float semitones) { return std::exp2(semitones / 12); }

/// Rounds off the peaks of a signal within -1..1, the harder the greater the drive. 0 leaves it clean.
inline float Saturate(float sample, float drive) {
    return drive > 0 ? std::tanh(sample * drive) / std::tanh(drive) : sample;
}

/// A generator that gives the same numbers everywhere, which the standard distributions do not.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed) {}

    std::uint64_t NextSeed() {
        _state = _state * 6364136223846793005u + 1442695040888963407u;
        return _state ^ (_state >> 29);
    }

    float Unit() { return static_cast<float>(NextSeed() >> 40) / (1 << 24); }
    float Signed() { return 2 * Unit() - 1; }

private:
    std::uint64_t _state;
};
