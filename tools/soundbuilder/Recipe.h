/*
 * Holds the plain data of one sound, from the whole recipe down to layers, timbres and single
 * partials. A field that the file leaves out keeps the default given here; a depth, drive or decay
 * of 0 switches that effect off.
 */
#pragma once

#include <optional>
#include <vector>

#include "Curve.h"
#include "Score.h"

// The fields are explained in docs/formats/sounds.md.

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Rumble, Crackle };

enum class FilterKind { LowPass, BandPass, HighPass };

struct FilterSweep {
    FilterKind kind;
    Curve hertz;
    float q;
};

struct Partial {
    // Multiplies the note's frequency, so 2 is an octave up.
    float ratio = 1;
    float gain = 1;
    float decay = 0;
};

struct Modulation {
    float hertz = 0;
    float depth = 0;
};

/// How one note sounds.
struct Timbre {
    Wave wave = Wave::Sine;
    // Used only by notes without hertz of their own.
    Curve pitch = 440;
    std::vector<Partial> partials{Partial{}};
    Modulation vibrato;
    Modulation jitter;
    Modulation tremolo;
    Modulation flutter;
    Curve breath = 0;
    std::vector<Curve> formants;
    std::vector<FilterSweep> filters;
    float drive = 0;
    Curve level = 1;
    float attack = 0.002f;
    // A time constant: after this many seconds 37% is left.
    float decay = 0;
    float release = 0.02f;
};

/// A timbre and the times at which it is played.
struct Layer {
    Timbre timbre;
    float at = 0;
    float seconds = 0;
    std::optional<Score> score;
    int times = 1;
    // At 0, repeats follow at the length of the score.
    float every = 0;
    float scatter = 0;
    float fade = 1;
    float vary = 0;
    float gain = 1;
    float pan = 0;
    float send = 1;
};

struct Room {
    float mix = 0;
    float seconds = 1;
};

struct Recipe {
    float seconds = 0;
    bool loop = false;
    bool stereo = false;
    int variants = 1;
    float peak = -3;
    float drive = 0;
    Room reverb;
    std::vector<Layer> layers;
};
