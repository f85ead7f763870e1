#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class Player;
struct Sight;

/// How one attempt at a mission went, as far as this run of the app saw it.
struct MissionReport {
    enum class Outcome { Unfinished, Won, Died };

    std::string ToString() const;

    std::string scene;
    Outcome outcome = Outcome::Unfinished;
    float seconds = 0;
    float damageTaken = 0;
    float lowestHealth = 0;
    int roundsLeft = 0;
    float secondsUnarmed = 0;
    int mostZombies = 0;
};

/// Keeps track of what the bot has done, and notices when that has stopped leading anywhere.
class Journal {
public:
    /// Once a frame.
    void Observe(const Sight& sight);
    /// The same note twice in a row is written once.
    void Note(std::string_view text);

    bool IsStuck() const;
    /// The state of play and the last notes, for a person to read.
    std::string Account(const Sight& sight) const;
    const std::vector<MissionReport>& Reports() const { return _reports; }

private:
    struct Entry {
        float time = 0;
        std::string text;
    };

    void UpdateReport(const Sight& sight);

    std::deque<Entry> _entries;
    std::vector<MissionReport> _reports;
    /// The one whom the last report is about.
    Ref<const Player> _player;
    float _health = 0;
    int _progress = 0;
    float _progressTime = -1;
};
