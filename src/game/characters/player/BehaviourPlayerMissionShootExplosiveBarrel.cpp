/*
 * Turns the player to the tapped barrel with a tween, fires from a routine once the turn is over,
 * and returns to the default mission behaviour. Walking goes on from `OnUpdate` meanwhile, without
 * `UpdateRotation`, which would compete with the tween.
 */
#include "game/characters/player/BehaviourPlayerMissionShootExplosiveBarrel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/VectorExtensions.h"
#include "game/missions/world/ExplosiveBarrel.h"

namespace {

constexpr float kTurnSeconds = 0.25f;

Routine TurnAndShoot(Player& player, Vector3 lookPoint) {
    const Tween turn = Tweens::LookAt(&player.Object(), lookPoint, kTurnSeconds);
    auto turned = WaitWhile([turn] { return turn.IsActive(); });
    co_await turned;

    // Fetched afresh, since the barrel may have gone during the quarter second of turning. The
    // behaviour ends either way, with or without a shot.
    const ExplosiveBarrel* barrel = player._pExplosiveBarrel();
    if (barrel && barrel->_pHitPoint()) player.FireWeapon(barrel->_pHitPoint());
    player.ResetTargetEulerY();
    player.StartBehaviour(eBehaviourType::PLAYER_MISSION_DEFAULT);
}

}  // namespace

void BehaviourPlayerMissionShootExplosiveBarrel::OnStart() {
    Player& player = Owner();
    const ExplosiveBarrel* barrel = player._pExplosiveBarrel();
    // The end of an item's use resumes this behaviour, when the shot is long gone.
    if (!barrel) return player.StartBehaviour(eBehaviourType::PLAYER_MISSION_DEFAULT);

    const Vector3 lookPoint = Extensions::SetY(barrel->Object().Position(), player._pPosition().y);
    _lookAtCorountine = player.StartRoutine(TurnAndShoot(player, lookPoint));
}

void BehaviourPlayerMissionShootExplosiveBarrel::OnUpdate() {
    Player& player = Owner();
    if (player._pIsDead()) {
        // Both must be stopped. Killing only the tween would end the routine's wait and let a dead
        // player fire.
        Tweens::Kill(&player.Object());
        _lookAtCorountine.Stop();
        return;
    }
    player.UpdateLocomotion(1);
    player.UpdateCameraTrackerPosition();
}
