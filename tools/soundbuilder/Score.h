#pragma once

#include <optional>
#include <string>
#include <vector>

struct Note {
    double start;
    double seconds;
    /// Absent for a drum hit, which keeps the pitch of its timbre.
    std::optional<float> hertz;
    float gain;
};

struct Score {
    /// Reads a line such as "A3:1 C4 | E4+A4:2 -:1 x:.5 o".
    static Score Parse(const std::string& text, double beatsPerMinute);

    std::vector<Note> notes;
    double seconds = 0;
};
