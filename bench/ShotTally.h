#pragma once

#include <map>

class CharacterAlive;

/// Counts the shots of each fighter of the team that the first counted frame finds. The horde fills every magazine
/// before a frame, so what a magazine lacks after it is what was fired in it. A survivor rescued on the way joins
/// later, and is no part of the team whose fire is measured.
class ShotTally {
public:
    /// After each counted frame.
    void Count();

    int PlayerShots() const;
    /// The fewest shots that a member of the team fired, over the player's; 0 when the player fired none.
    double TeamFireRatio() const;

private:
    std::map<const CharacterAlive*, int> _shots;
    bool _hasCounted = false;
};
