/*
 * Walks, turns and then updates the camera's tracker, in that order, on each update.
 */
#include "game/characters/player/BehaviourPlayerHomeBase.h"

void BehaviourPlayerHomeBase::OnUpdate() {
    Player& player = Owner();
    player.UpdateLocomotion(1);
    player.UpdateRotation();
    player.UpdateCameraTrackerPosition();
}
