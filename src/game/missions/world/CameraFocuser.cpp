/*
 * Shows a spot in the scene once by moving the camera there, holding it and moving it back. A
 * character entering the child trigger starts it, provided the zombie phase fits. Completion is
 * recorded with the mission controller under an id, so a resumed mission does not play it again.
 */
#include "game/missions/world/CameraFocuser.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/screens/ScreenQuitMissionConfirm.h"
#include "game/meta/ui/screens/ScreenSettings.h"
#include "game/missions/MissionController.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/PlaceIds.h"

namespace {

/// Each of these screens restarts the time itself when it goes.
bool IsPausedByScreen() {
    return MissionController::_pIsMissionComplete() || ScreenHelper::IsScreenShowing(ScreenSettings::_pInstance()) ||
           ScreenHelper::IsScreenShowing(ScreenQuitMissionConfirm::_pInstance());
}

}  // namespace

void CameraFocuser::Describe(TypeBuilder<CameraFocuser>& type) {
    type.Field("_phase", &CameraFocuser::_phase)
        .Field("_blendInDuration", &CameraFocuser::_blendInDuration)
        .Field("_blendOutDuration", &CameraFocuser::_blendOutDuration)
        .Field("_holdDuration", &CameraFocuser::_holdDuration)
        .Field("_pauseTime", &CameraFocuser::_pauseTime)
        .State("_id", &CameraFocuser::_id)
        .State("_isComplete", &CameraFocuser::_isComplete);
}

void CameraFocuser::OnCreate() {
    // The id is taken from the position, so moving the object in the scene detaches it from ids
    // already recorded.
    _id = PlaceIds::InteractableId(Object().Position());
    if (MissionController::IsInteractableComplete(_id)) return Destroy(&Object());
    _camera = Object().GetComponentInChildren<VirtualCamera>();
    _interactionTrigger = Object().GetComponentInChildren<InteractionTrigger>();
    if (_interactionTrigger) _interactionTrigger->_OnCharacterEnter.Subscribe(this, &CameraFocuser::OnCharacterEnter);
    if (_camera) _camera->SetPriority(0);
}

void CameraFocuser::OnCharacterEnter(CharacterBase*) {
    // NOT_SET fits every phase; any other value must equal the current one.
    const bool isInPhase = _phase == eZombiePhase::NOT_SET || _phase == MissionController::GetZombiePhase();
    if (!_isComplete && isInPhase) StartRoutine(Focus());
}

Routine CameraFocuser::Focus() {
    // If the time already stands still, something else stopped it, and this routine must not
    // restart it.
    const bool ownsPause = _pauseTime && Time::Scale() > 0;
    if (ownsPause) Time::SetScale(0);
    // Marked before the wait, so that another entry during the camera move does not start a second
    // one.
    MissionController::AddCompletedInteractable(_id);
    _isComplete = true;

    const Ref cameras = CameraManager::_pInstance();
    if (cameras && _camera) cameras->SetCameraActive(_camera, _blendInDuration);
    // Real seconds, as game time may be stopped here. A blend of 1 and a hold of 2 wait 3 seconds
    // in all.
    co_await WaitRealSeconds(_blendInDuration + _holdDuration);
    if (cameras) cameras->SetFollowCameraActive(_blendOutDuration);
    if (ownsPause && !IsPausedByScreen()) Time::SetScale(1);
}
