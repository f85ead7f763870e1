#pragma once

#include <map>

class CharacterAlive;

/// Counts the shots of each fighter. The horde fills every magazine before a frame, so what a magazine lacks after it
/// is what was fired in it.
class ShotTally {
public:
    /// After each counted frame.
    void Count();

    int PlayerShots() const;
    /// The fewest shots that a member of the team fired, over the player's; 0 when the player fired none.
    double TeamFireRatio() const;

private:
    std::map<const CharacterAlive*, int> _shots;
};
