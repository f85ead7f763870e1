/*
 * Walks the player along a navigation path between the cutscene's two points, then turns them to
 * the end point's rotation and hands over to the home base behaviour. `OnStart` finds the path and
 * `Walk` starts a tween, whose callbacks lead to `OnWaypointChange` at corners and to `Arrive` at
 * the end. If the points or the path are lacking, the handover happens at once.
 */
#include "game/characters/player/BehaviourPlayerMissionCompleteCutscene.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/meta/homebase/CutsceneMissionComplete.h"
#include "game/meta/homebase/HomeBaseManager.h"

namespace {

constexpr float kCornerTurnSeconds = 1;
constexpr float kFinalTurnSeconds = 0.35f;

// Gives a cutscene only when both points exist, so `OnStart` can dereference them unchecked.
const CutsceneMissionComplete* CutsceneWithPoints() {
    const HomeBaseManager* home = HomeBaseManager::_pInstance();
    const CutsceneMissionComplete* cutscene = home ? home->_pCutsceneMissionComplete() : nullptr;
    return cutscene && cutscene->_pPlayerStartPoint() && cutscene->_pPlayerEndPoint() ? cutscene : nullptr;
}

}  // namespace

void BehaviourPlayerMissionCompleteCutscene::OnStart() {
    if (const CutsceneMissionComplete* cutscene = CutsceneWithPoints()) {
        const SceneObject& start = *cutscene->_pPlayerStartPoint();
        const SceneObject& end = *cutscene->_pPlayerEndPoint();
        NavMeshPath path;
        if (NavMesh::CalculatePath(start.Position(), end.Position(), NavMesh::kAllAreas, path)) {
            _waypoints = std::move(path.corners);
        }
        if (!_waypoints.empty()) return Walk(start.Rotation(), end.Rotation());
    }
    Owner().StartBehaviour(eBehaviourType::PLAYER_HOME_BASE);
}

void BehaviourPlayerMissionCompleteCutscene::Walk(Quaternion startRotation, Quaternion endRotation) {
    SceneObject& body = Owner().Object();
    body.SetPose(_waypoints.front(), startRotation);
    ShowWalking(true);
    // The same top speed drives the tween here and the values set in `ShowWalking`, so the shown
    // pace matches the real one.
    Tweens::FollowPath(&body, _waypoints, Owner()._pMaxMoveSpeed(), [this](int index) { OnWaypointChange(index); })
        .SetOwner(&Owner())
        .OnComplete([this, endRotation] { Arrive(endRotation); });
}

void BehaviourPlayerMissionCompleteCutscene::OnWaypointChange(int waypointIndex) {
    // `std::ssize` is signed, so a single waypoint gives -1 rather than a huge number. With four
    // waypoints the limit is 2: index 0 turns to waypoint 1, index 1 to waypoint 2, and later ones
    // start no turn.
    if (waypointIndex >= std::ssize(_waypoints) - 2) return;
    Tweens::LookAt(&Owner().Object(), _waypoints[waypointIndex + 1], kCornerTurnSeconds);
}

void BehaviourPlayerMissionCompleteCutscene::Arrive(Quaternion endRotation) {
    Player& player = Owner();
    ShowWalking(false);
    // After a short last leg, the turn at the corner before it is still running.
    Tweens::Kill(&player.Object());
    Tweens::Rotate(&player.Object(), endRotation, kFinalTurnSeconds).SetOwner(&player).OnComplete([&player] {
        player.ResetTargetEulerY();
        player.StartBehaviour(eBehaviourType::PLAYER_HOME_BASE);
    });
}

void BehaviourPlayerMissionCompleteCutscene::ShowWalking(bool isWalking) {
    Player& player = Owner();
    // Set by hand because a tween moves the body and this behaviour never calls
    // `UpdateLocomotion`. `Player::OnFrame` skips `PublishMovement` during this behaviour, which
    // leaves these values standing.
    player._pMoveMag(isWalking ? 1 : 0);
    player._pMoveSpeed(isWalking ? player._pMaxMoveSpeed() : 0);
    player._pDirVelocity(isWalking ? Vector3::Forward() : Vector3::Zero());
}
