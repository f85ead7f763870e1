/*
 * Adds up, frame by frame, the rounds missing from each team member's magazine, and sets the least
 * active mate against the player.
 */
#include "ShotTally.h"

#include <algorithm>

#include "Horde.h"
#include "game/characters/player/Player.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/missions/MissionSceneManager.h"

namespace {

const CharacterAlive* ThePlayer() { return MissionSceneManager::_pInstance()->_pPlayer(); }

}  // namespace

void ShotTally::Count() {
    for (CharacterAlive* fighter : CharacterAlive::_pAllAlive()) {
        if (!fighter || !Horde::IsOfTeam(*fighter)) continue;
        // After the first count only known fighters pass, since `_shots[fighter]` below would add
        // a newcomer.
        if (_hasCounted && !_shots.contains(fighter)) continue;
        const WeaponBase* weapon = fighter->_pCurrentWeapon();
        // A magazine of 30 with 27 left adds 3. An unarmed fighter adds 0 but is still entered,
        // and so can be the fewest.
        _shots[fighter] += weapon ? weapon->_pMaxAmmo() - weapon->_pAmmo() : 0;
    }
    _hasCounted = true;
}

int ShotTally::PlayerShots() const {
    const auto found = _shots.find(ThePlayer());
    return found == _shots.end() ? 0 : found->second;
}

double ShotTally::TeamFireRatio() const {
    // -1 stands for no mate seen yet, as 0 is a real count. With 40 shots by the player and 30 and
    // 10 by mates, the ratio is 0.25.
    int fewest = -1;
    for (const auto& [fighter, shots] : _shots) {
        if (fighter != ThePlayer() && (fewest < 0 || shots < fewest)) fewest = shots;
    }
    const int playerShots = PlayerShots();
    return playerShots > 0 && fewest >= 0 ? static_cast<double>(fewest) / playerShots : 0;
}
