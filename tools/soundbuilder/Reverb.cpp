/*
 * Imitates a room with feedback delay lines side by side, whose sum then passes through all-pass
 * diffusers in a row. The result is as long as the input, so the caller must append silence for
 * the tail.
 */
#include "Reverb.h"

#include <array>

namespace {

// In samples; primes, so that the echoes never line up.
constexpr std::array<std::size_t, 8> kWallDelays{1087, 1231, 1373, 1511, 1657, 1789, 1951, 2113};
constexpr std::array<std::size_t, 4> kDiffuserDelays{601, 419, 283, 173};
constexpr std::size_t kChannelOffset = 30;
constexpr float kAbsorption = 0.4f;
constexpr float kDiffusion = 0.6f;

void AddWall(const Samples& dry, Samples& wet, std::size_t delay, float seconds) {
    // Each turn loses just enough to reach 0.001, or -60 dB, after `seconds`: 1087 samples in a
    // room of 1 second keep 0.843 per turn.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) * kSampleSeconds / seconds);
    const float gain = std::sqrt((1 - feedback * feedback) / kWallDelays.size());
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        // Takes some treble away on every turn, so high notes die sooner than low ones.
        dulled = line[slot] + (dulled - line[slot]) * kAbsorption;
        wet[i] += dulled * gain;
        line[slot] = dry[i] + dulled * feedback;
    }
}

void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0, slot = 0; i < samples.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        const float fed = samples[i] + line[slot] * kDiffusion;
        // Using one factor for both paths makes this an all-pass, which smears echoes in time
        // without favouring any frequency.
        samples[i] = line[slot] - fed * kDiffusion;
        line[slot] = fed;
    }
}

}  // namespace

Samples Reverberate(const Samples& dry, float seconds, std::size_t channel) {
    Samples wet(dry.size());
    for (std::size_t delay : kWallDelays) AddWall(dry, wet, delay + channel * kChannelOffset, seconds);
    for (std::size_t delay : kDiffuserDelays) Diffuse(wet, delay + channel * kChannelOffset);
    return wet;
}
