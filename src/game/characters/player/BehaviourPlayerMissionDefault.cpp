/*
 * Walks, turns, fires and updates the camera's tracker in that order, and stops once the player is
 * dead.
 */
#include "game/characters/player/BehaviourPlayerMissionDefault.h"

void BehaviourPlayerMissionDefault::OnUpdate() {
    Player& player = Owner();
    if (player._pIsDead()) return;
    player.UpdateLocomotion(1);
    player.UpdateRotation();
    player.UpdateWeaponFiring();
    player.UpdateCameraTrackerPosition();
}
