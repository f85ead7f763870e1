/*
 * Turns a line of notes into a Score in seconds. Parse splits it into words and remembers the
 * current length in beats, while AddChord appends the notes of one word and moves the end of the
 * score, where the next word starts.
 */
#include "Score.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

#include "Signal.h"

namespace {

constexpr float kSoftHitGain = 0.45f;
constexpr float kHertzOfC0 = 16.351598f;

float HertzOf(const std::string& name) {
    // A letter's index is its semitone above C, with blanks for the black keys. A is 9, so A4 is 9
    // + 48 = 57 semitones above C0, or 440 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    const bool hasSign = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    const bool wellFormed = (name.size() == 2 || hasSign) && name.back() >= '0' && name.back() <= '9';
    if (!wellFormed || kScale.find(name[0]) == kScale.npos) throw std::invalid_argument("not a note: " + name);

    int semitones = static_cast<int>(kScale.find(name[0])) + 12 * (name.back() - '0');
    if (hasSign) semitones += name[1] == '#' ? 1 : -1;
    return kHertzOfC0 * SemitonesToRatio(static_cast<float>(semitones));
}

void AddChord(Score& score, const std::string& chord, double seconds) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        if (name == "x")
            score.notes.push_back({score.seconds, seconds, std::nullopt, 1});
        else if (name == "o")
            score.notes.push_back({score.seconds, seconds, std::nullopt, kSoftHitGain});
        else if (name != "-")
            score.notes.push_back({score.seconds, seconds, HertzOf(name), 1});
    }
    // Moves on once per chord, so its notes start together. A rest adds no note but still takes
    // its time.
    score.seconds += seconds;
}

}  // namespace

Score Score::Parse(const std::string& text, double beatsPerMinute) {
    Score score;
    double beats = 1;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        // A length holds until another is given: at 120 beats per minute, both notes of `A3:2 C4`
        // last 1 second.
        if (colon != word.npos) beats = std::stod(word.substr(colon + 1));
        AddChord(score, word.substr(0, colon), beats * 60 / beatsPerMinute);
    }
    return score;
}
