/*
 * Synthesises a single note as mono samples. RenderNote passes one buffer through a fixed chain of
 * partials, breath, vowel resonances, saturation, filters and envelope. Pitch, filter and level
 * curves are held for a block at a time to save work, while the attack and release ramps run on
 * each sample, so that short ones stay smooth. Random draws come from one Noise in the order of
 * the chain, so the same seed and arguments give the same note.
 */
#include "Voice.h"

#include <algorithm>
#include <array>

#include "Filter.h"
#include "Oscillator.h"

namespace {

/// Curves are read once in this many samples.
constexpr std::size_t kBlockSize = 16;
constexpr float kFormantQ = 7;
constexpr std::array kFormantGains{1.0f, -0.8f, 0.5f};

float SecondsAt(std::size_t sample) { return static_cast<float>(sample) * kSampleSeconds; }

float Swing(const Modulation& modulation, float seconds) { return std::sin(2 * kPi * modulation.hertz * seconds); }

/// A smooth random walk within -1..1 that takes a new heading at the modulation's rate.
float Wander(const Modulation& modulation, float seconds, std::uint64_t seed) {
    // A value depends only on the seed and the step, so any moment can be read without stored
    // state. The generator runs twice, as one round would leave the states of neighbouring steps a
    // constant apart.
    const auto valueAt = [seed](float step) {
        Noise noise(Noise(seed + static_cast<std::uint64_t>(step)).NextSeed());
        return noise.Signed();
    };
    const float position = seconds * modulation.hertz;
    const float fraction = position - std::floor(position);
    // The weight flattens out at both ends, so the walk turns without a kink.
    return std::lerp(valueAt(position), valueAt(position + 1), fraction * fraction * (3 - 2 * fraction));
}

// A time constant of 0 means no decay, and avoids dividing by it.
float Decay(float seconds, float timeConstant) { return timeConstant > 0 ? std::exp(-seconds / timeConstant) : 1; }

/// A ramp of equal power, so that a release laid over an attack of the same length leaves no dip.
float Ramp(float seconds, float length) { return seconds >= length ? 1 : std::sin(kPi / 2 * seconds / length); }

Samples RenderSource(const Timbre& timbre, const Note& note, float shift, Noise& noise) {
    // The release rings on after the note's own length, so the buffer is longer by that much.
    Samples samples(SampleCount(note.seconds + timbre.release));
    // All partials share this seed, so they waver together and keep their ratios.
    const std::uint64_t jitterSeed = noise.NextSeed();
    const auto pitchAt = [&](float seconds) {
        const float bend = timbre.vibrato.depth * Swing(timbre.vibrato, seconds) +
                           timbre.jitter.depth * Wander(timbre.jitter, seconds, jitterSeed);
        // The bend counts in semitones: a vibrato depth of 0.5 sways half a semitone either way.
        return note.hertz.value_or(timbre.pitch.Geometric(seconds)) * shift * SemitonesToRatio(bend);
    };

    for (const Partial& partial : timbre.partials) {
        Oscillator oscillator(timbre.wave, pitchAt(0) * partial.ratio, noise.NextSeed());
        float hertz = 0;
        float gain = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (i % kBlockSize == 0) {
                hertz = pitchAt(SecondsAt(i)) * partial.ratio;
                gain = partial.gain * Decay(SecondsAt(i), partial.decay);
            }
            samples[i] += gain * oscillator.Next(hertz);
        }
    }
    return samples;
}

void AddBreath(Samples& samples, const Curve& breath, Noise& noise) {
    float share = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kBlockSize == 0) share = breath.Linear(SecondsAt(i));
        if (share > 0) samples[i] = std::lerp(samples[i], 2 * noise.Signed(), share);
    }
}

void Sweep(Samples& samples, const FilterSweep& sweep, float shift) {
    // One filter serves the whole buffer, since its state must carry over from block to block.
    Filter filter(sweep.kind);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kBlockSize == 0) filter.Tune(sweep.hertz.Geometric(SecondsAt(i)) * shift, sweep.q);
        samples[i] = filter.Process(samples[i]);
    }
}

/// The resonances of a mouth, side by side. Neighbours have opposite signs, or they would cancel between their peaks.
void ShapeVowels(Samples& samples, const std::vector<Curve>& formants, float shift) {
    Samples voiced(samples.size());
    for (std::size_t formant = 0; formant < formants.size(); ++formant) {
        Samples band = samples;
        // The square root moves the resonances by half as many semitones as the pitch: a note
        // shifted up by 2 moves them up by 1.
        Sweep(band, {FilterKind::BandPass, formants[formant], kFormantQ}, std::sqrt(shift));
        for (std::size_t i = 0; i < band.size(); ++i) voiced[i] += kFormantGains.at(formant) * band[i];
    }
    samples = std::move(voiced);
}

void ApplyEnvelope(Samples& samples, const Timbre& timbre, std::uint64_t flutterSeed) {
    const auto levelAt = [&](float seconds) {
        // Tremolo and flutter only take level away: a depth of 0.4 swings between 0.6 and 1.
        const float tremolo = 1 - timbre.tremolo.depth * (1 + Swing(timbre.tremolo, seconds)) / 2;
        const float flutter = 1 - timbre.flutter.depth * (1 + Wander(timbre.flutter, seconds, flutterSeed)) / 2;
        return timbre.level.Linear(seconds) * Decay(seconds, timbre.decay) * tremolo * flutter;
    };
    float level = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kBlockSize == 0) level = levelAt(SecondsAt(i));
        // The second ramp counts back from the end of the buffer, so the fall begins where the
        // note's own length is over.
        samples[i] *= level * Ramp(SecondsAt(i), timbre.attack) * Ramp(SecondsAt(samples.size() - i), timbre.release);
    }
}

}  // namespace

Samples RenderNote(const Timbre& timbre, const Note& note, float shift, std::uint64_t seed) {
    Noise noise(seed);
    Channels mono{RenderSource(timbre, note, shift, noise)};
    Samples& samples = mono.front();
    AddBreath(samples, timbre.breath, noise);
    if (!timbre.formants.empty()) ShapeVowels(samples, timbre.formants, shift);
    if (timbre.drive > 0) {
        // Saturation depends on absolute level, so the signal is brought to 1 first, whatever the
        // number and gains of its partials.
        Normalise(mono, 1);
        for (float& sample : samples) sample = Saturate(sample, timbre.drive);
    }
    // Comes after the saturation, so that the filters also shape the harmonics it adds.
    for (const FilterSweep& sweep : timbre.filters) Sweep(samples, sweep, shift);
    ApplyEnvelope(samples, timbre, noise.NextSeed());
    // A note that is not silent ends with a peak of 1, so gains within a timbre only balance its
    // parts. Loudness comes from the gains of note and layer.
    Normalise(mono, 1);
    // `samples` is a reference into `mono`, so without the move it would be copied.
    return std::move(samples);
}

void Normalise(Channels& channels, float peak) {
    float greatest = 0;
    for (const Samples& samples : channels)
        for (float sample : samples) greatest = std::max(greatest, std::abs(sample));
    // Silence is left alone, as dividing by 0 would fill it with NaN.
    if (greatest == 0) return;
    for (Samples& samples : channels)
        for (float& sample : samples) sample = sample / greatest * peak;
}
