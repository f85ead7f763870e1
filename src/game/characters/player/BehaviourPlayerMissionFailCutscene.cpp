/*
 * Lays the player at the cutscene's start point, triggers the get-up animation and waits while
 * tweens move the body, then gives control back through the home base behaviour. Without a home
 * base, a cutscene or a start point it goes there directly.
 */
#include "game/characters/player/BehaviourPlayerMissionFailCutscene.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/homebase/CutsceneMissionFail.h"
#include "game/meta/homebase/HomeBaseManager.h"

namespace {

constexpr float kLieSeconds = 2;
constexpr float kRiseSeconds = 3.5f;
constexpr float kStepDownSeconds = 0.05f;
constexpr float kFloorHeight = 0.1f;

const SceneObject* StartPoint() {
    const HomeBaseManager* home = HomeBaseManager::_pInstance();
    const CutsceneMissionFail* cutscene = home ? home->_pCutsceneMissionFail() : nullptr;
    return cutscene ? cutscene->_pPlayerStartPoint() : nullptr;
}

// Lasts 2 + 3.5 + 0.05 = 5.55 seconds. The forward target is computed from the pose at the time of
// the call, so the teleport has to come first.
Tween RiseAndStepDown(SceneObject& body) {
    return Tweens::Sequence()
        .AppendInterval(kLieSeconds)
        .Append(Tweens::Move(&body, body.Position() + body.Forward(), kRiseSeconds).SetEase(TweenEase::Linear))
        .Append(Tweens::MoveY(&body, kFloorHeight, kStepDownSeconds).SetEase(TweenEase::Linear));
}

// Position and rotation are taken by value because the routine outlives the call that starts it;
// references to the caller's temporaries would dangle after the first wait.
Routine GetUp(Player& player, Vector3 position, Quaternion rotation) {
    player.ToggleMarker(false);
    player.TeleportToPositionAndRotation(position, rotation, false);
    if (Animator* animator = player._pAnimator()) animator->SetTrigger(GlobalDefines::ANIM_GET_UP_t);

    // The capture builds the sequence once, when the lambda is made; each later check only asks
    // whether it is still active.
    auto standing = WaitWhile([rise = RiseAndStepDown(player.Object())] { return rise.IsActive(); });
    co_await standing;

    // Waits for the tweens to end, so that the controller is not switched on while they still move
    // the body.
    player.ToggleCharacterController(true);
    player.ToggleMarker(true);
    player.ResetTargetEulerY();
    player.StartBehaviour(eBehaviourType::PLAYER_HOME_BASE);
}

}  // namespace

void BehaviourPlayerMissionFailCutscene::OnStart() {
    Player& player = Owner();
    if (const SceneObject* start = StartPoint()) {
        player.StartRoutine(GetUp(player, start->Position(), start->Rotation()));
    } else {
        player.StartBehaviour(eBehaviourType::PLAYER_HOME_BASE);
    }
}
