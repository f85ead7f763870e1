/*
 * Plays a camera shot along a dolly's track: Begin switches to the camera and rewinds the dolly,
 * OnFrame moves it on, and Complete ends the run and calls the callback. None of these methods
 * calls Complete, not even at the end of the track, so the end of a run is for a caller to decide.
 */
#include "game/meta/homebase/Cutscene.h"

#include <utility>

#include "app/startup/Facades.h"
#include "engine/camera/CameraDolly.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "game/characters/player/Player.h"
#include "game/meta/CameraSwitch.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "presentation/screens/ScreenFacade.h"

void Cutscene::Describe(TypeBuilder<Cutscene>& type) {
    type.Field("_cmCamera", &Cutscene::_cmCamera)
        .Field("_cameraMoveSpeed", &Cutscene::_cameraMoveSpeed)
        .Field("_cameraInDuration", &Cutscene::_cameraInDuration);
}

void Cutscene::OnCreate() {
    if (!_cmCamera) return;
    _cmCamera->SetPriority(0);
    _dolly = _cmCamera->Dolly();
}

void Cutscene::OnFrame() {
    if (_isRunning && _dolly) _dolly->SetPathPosition(_dolly->PathPosition() + Time::Delta() * _cameraMoveSpeed);
}

void Cutscene::OnDestroy() {
    // An idle cutscene leaves the flag alone, so that destroying it does not clear what another
    // run has set.
    if (_isRunning) _sIsAnyRunning = false;
}

void Cutscene::Begin(std::function<void()> onComplete) {
    _isRunning = true;
    _onComplete = std::move(onComplete);
    _sIsAnyRunning = true;
    CameraSwitch::Show(_cmCamera, _cameraInDuration);
    if (_dolly) _dolly->SetPathPosition(0);
}

void Cutscene::Complete() {
    // Both flags are cleared before the callback, as a run that it begins sets them again and must
    // not lose them.
    _isRunning = false;
    _sIsAnyRunning = false;
    // A copy, as the callback may begin this cutscene again.
    if (const auto onComplete = _onComplete) onComplete();
}

void Cutscene::SetCameraLookatTarget(SceneObject* target) {
    if (_cmCamera) _cmCamera->SetLookAt(target);
}

// Without a dolly the end counts as reached from the start, so that a wait for it does not last
// forever.
bool Cutscene::IsAtEndOfTrack() const { return !_dolly || _dolly->PathPosition() >= _dolly->PathLength(); }

// Returns null, with the screens and the camera's target untouched, where there is no home base or
// no player.
Player* Cutscene::StagePlayer() {
    const HomeBaseManager* homeBase = HomeBaseManager::_pInstance();
    Player* player = homeBase ? homeBase->_pPlayer() : nullptr;
    if (!player) return nullptr;
    if (ScreenFacade* screens = Facades<ScreenFacade>::Instance()) screens->ShowNoScreen();
    SetCameraLookatTarget(&player->Object());
    return player;
}
