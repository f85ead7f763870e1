/*
 * Copies the current player's normalised health into the fill of the bar on each frame. The player
 * is looked up afresh every time, so no pointer to one is kept between frames.
 */
#include "game/meta/ui/layers/ScreenLayerHealthBar.h"

#include "engine/ui/Image.h"
#include "game/characters/player/Player.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionSceneManager.h"

namespace {

const Player* FindPlayer() {
    // A current mission decides alone: if it yields no player, the home base is not tried and the
    // bar keeps its last fill.
    if (MissionController::_pCurrentMission()) return MissionSceneManager::CurrentPlayer();
    const HomeBaseManager* home = HomeBaseManager::_pInstance();
    return home ? home->_pPlayer() : nullptr;
}

}  // namespace

void ScreenLayerHealthBar::Describe(TypeBuilder<ScreenLayerHealthBar>& type) {
    type.Base<ScreenBase>().Field("_healthBar", &ScreenLayerHealthBar::_healthBar);
}

void ScreenLayerHealthBar::OnFrame() {
    ScreenBase::OnFrame();
    const Player* player = FindPlayer();
    if (!_healthBar || !player) return;
    _normalisedHealth = player->_pHealthNormalised();
    _healthBar->SetFillAmount(_normalisedHealth);
}
