/*
 * Turns a recipe into finished audio channels. Each layer is rendered to one mono track, then
 * panned into the channels and, scaled by its send, into parallel buses that feed the reverb. The
 * sum loses its subsonics, is wrapped or faded to exactly the recipe's length, and is brought to
 * the recipe's peak. Random draws come from one Noise in a fixed order, so a seed repeats its
 * result, and an added draw changes everything after it.
 */
#include "Mixdown.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "Filter.h"
#include "Reverb.h"
#include "Voice.h"

namespace {

constexpr float kLowestHertz = 28;
constexpr float kFadeOutShare = 0.15f;

void MixInto(Samples& track, const Samples& samples, std::size_t start, float gain) {
    if (track.size() < start + samples.size()) track.resize(start + samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) track[start + i] += samples[i] * gain;
}

Samples RenderLayer(const Layer& layer, Noise& noise) {
    // Without a score, the layer is a single note at the pitch of its timbre. Its score length is
    // 0, so repeats fall on the same moment unless `every` is set.
    const Score score = layer.score.value_or(Score{{Note{0, layer.seconds, std::nullopt, 1}}, 0});
    const double period = layer.every > 0 ? layer.every : score.seconds;

    // A score plays the same few notes over and over, so each is rendered once.
    std::map<std::tuple<std::optional<float>, double, float>, Samples> takes;
    Samples track;
    for (int time = 0; time < layer.times; ++time) {
        // Scatter only delays, since Unit is never negative.
        const double start = layer.at + time * period + layer.scatter * noise.Unit();
        const float gain = layer.gain * std::pow(layer.fade, static_cast<float>(time));
        const float shift = SemitonesToRatio(layer.vary * noise.Signed());
        for (const Note& note : score.notes) {
            // Gain is not part of the key, as it is applied in the mix. Without `vary` the shift
            // is 1 each time, so repeats share their takes.
            Samples& take = takes[{note.hertz, note.seconds, shift}];
            if (take.empty()) take = RenderNote(layer.timbre, note, shift, noise.NextSeed());
            MixInto(track, take, SampleCount(start + note.start), gain * note.gain);
        }
    }
    return track;
}

float PanGain(float pan, std::size_t channel) {
    // Equal power: pan -1 gives 1 and 0, and the centre gives 0.707 to both, so a sound keeps its
    // loudness wherever it is placed.
    const float angle = (pan + 1) * kPi / 4;
    return channel == 0 ? std::cos(angle) : std::sin(angle);
}

void RemoveSubsonics(Samples& samples) {
    Filter filter(FilterKind::HighPass);
    filter.Tune(kLowestHertz, 0.7f);
    for (float& sample : samples) sample = filter.Process(sample);
}

/// Whatever rings on past the end of a loop is heard over its start, so the seam is like any other moment.
void WrapAround(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void FadeOut(Samples& samples, std::size_t length) {
    samples.resize(length);
    const float fadeLength = static_cast<float>(length) * kFadeOutShare;
    for (std::size_t i = 0; i < length; ++i)
        samples[i] *= std::min(1.0f, static_cast<float>(length - 1 - i) / fadeLength);
}

Channels MixLayers(const Recipe& recipe, Noise& noise) {
    Channels channels(recipe.stereo ? 2 : 1);
    Channels sends(channels.size());
    for (const Layer& layer : recipe.layers) {
        const Samples track = RenderLayer(layer, noise);
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            const float gain = recipe.stereo ? PanGain(layer.pan, channel) : 1;
            MixInto(channels[channel], track, 0, gain);
            MixInto(sends[channel], track, 0, gain * layer.send);
        }
    }
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        // Reverberate returns as many samples as it gets, so silence is appended for the tail to
        // ring out in.
        sends[channel].resize(sends[channel].size() + SampleCount(recipe.reverb.seconds));
        MixInto(channels[channel], Reverberate(sends[channel], recipe.reverb.seconds, channel), 0, recipe.reverb.mix);
    }
    return channels;
}

}  // namespace

Channels MixDown(const Recipe& recipe, std::uint64_t seed) {
    Noise noise(seed);
    Channels channels = MixLayers(recipe, noise);
    for (Samples& samples : channels) {
        // Runs before the wrap, so that the filter's start from rest does not fall on the seam of
        // a loop.
        RemoveSubsonics(samples);
        if (recipe.loop)
            WrapAround(samples, SampleCount(recipe.seconds));
        else
            FadeOut(samples, SampleCount(recipe.seconds));
    }
    Normalise(channels, 1);
    // Saturate maps 1 to 1, so after the normalising the loudest sample lands on this peak: -3 dB
    // gives 0.708.
    const float peak = std::pow(10.0f, recipe.peak / 20);
    for (Samples& samples : channels)
        for (float& sample : samples) sample = peak * Saturate(sample, recipe.drive);
    return channels;
}
