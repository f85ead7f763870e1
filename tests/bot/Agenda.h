#pragma once

#include <string>
#include <vector>

/// What the bot has come to do. Whatever the game puts before it comes first: the choice of a look, the tutorial, a
/// mission that is under way.
struct Agenda {
    struct Outing {
        /// Such as "MissionYard".
        std::string scene;
        int companions = 0;
    };

    /// In turn. One that is lost is tried again.
    std::vector<Outing> outings;
    bool buysUpgrades = false;
    /// In the barracks, after the last outing.
    bool changesLook = false;
    /// Plays as one who has only found the left stick: never aims nor taps a barrel, and waits where a wave is raised
    /// rather than going after it.
    bool isNovice = false;
};
