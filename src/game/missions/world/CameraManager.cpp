/*
 * Brings one virtual camera to the front by priority, shakes a camera through its noise and eases
 * the field of view of all those found at creation. Each frame looks for the player until one is
 * found, then counts down the shake, then moves the field of view on. The instance, main camera
 * and shake state are static, so they outlive a manager unless `OnDestroy` clears them.
 */
#include "game/missions/world/CameraManager.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/characters/player/Player.h"
#include "game/missions/world/Pushable.h"

namespace {

/// Asks the characters' list, as a scene without a player would be searched in every frame.
Player* FindPlayer() {
    for (const Ref<CharacterAlive>& character : CharacterAlive::_pAllAlive()) {
        if (auto* player = character.As<Player>()) return player;
    }
    return nullptr;
}

}  // namespace

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    type.Field("_worldSpaceUICamera", &CameraManager::_worldSpaceUICamera)
        .Field("_cameraBrain", &CameraManager::_cameraBrain)
        .Field("_followCamera", &CameraManager::_followCamera)
        .Field("_fovChangeSpeed", &CameraManager::_fovChangeSpeed)
        .Field("_minMaxFov", &CameraManager::_minMaxFov)
        .State("_targetFov", &CameraManager::_targetFov);
}

void CameraManager::OnCreate() {
    // The first manager keeps the instance while it lives, and `OnDestroy` clears it only for its
    // owner.
    if (!_sInstance) _sInstance = this;
    _mainCamera = Camera::Main();
    // Gathered once, inactive ones too, so that a camera switched on later already has the current
    // field of view.
    _allCameras = Scenes::FindComponents<VirtualCamera>(Inactive::Include);
    // Set before the event, so that a listener who checks the flag finds it true.
    _isInitialised = true;
    _OnInitialised.Raise();
}

void CameraManager::OnFrame() {
    if (!_player) _player = FindPlayer();
    UpdateShake();
    UpdateFieldOfView();
}

void CameraManager::OnDestroy() {
    StopCameraShake();
    _mainCamera = nullptr;
    _isInitialised = false;
    if (_sInstance == this) _sInstance = nullptr;
}

void CameraManager::SetCameraActive(VirtualCamera* camera, float blendTime) {
    if (!_cameraBrain) return;
    // With a null `camera`, the active ones all stay at 0.
    for (VirtualCamera* other : VirtualCamera::AllActive()) other->SetPriority(0);
    _cameraBrain->SetDefaultBlendTime(blendTime);
    if (camera) camera->SetPriority(1);
}

void CameraManager::SetFollowCameraActive(float blendTime) {
    if (_followCamera) SetCameraActive(_followCamera, blendTime);
}

void CameraManager::ConfigureFollowCamera(SceneObject* target) {
    if (!_followCamera) return;
    _followCamera->SetFollow(target);
    _followCamera->SetLookAt(target);
}

bool CameraManager::_pIsFollowCamActive() const {
    return _cameraBrain && _followCamera && _cameraBrain->ActiveCamera() == _followCamera;
}

CameraBrain* CameraManager::FindBrain() {
    if (!_cameraBrain && _mainCamera) _cameraBrain = _mainCamera->Object().GetComponent<CameraBrain>();
    return _cameraBrain;
}

void CameraManager::ShakeCamera(VirtualCamera* camera, float intensity, float duration, float frequency) {
    if (_shakeDuration > 0 || !FindBrain() || !camera) return;
    _channelPerlin = camera->Noise();
    if (!_channelPerlin) return;
    _channelPerlin->SetAmplitudeGain(intensity);
    _channelPerlin->SetFrequencyGain(frequency);
    // Set last, so that a camera without noise leaves no shake running to block the next one.
    _shakeDuration = duration;
}

void CameraManager::ShakeCamera(float intensity, float duration, float frequency) {
    if (const CameraBrain* brain = FindBrain()) ShakeCamera(brain->ActiveCamera(), intensity, duration, frequency);
}

void CameraManager::StopCameraShake() {
    if (_channelPerlin) _channelPerlin->SetAmplitudeGain(0);
    _shakeDuration = 0;
}

void CameraManager::UpdateShake() {
    if (_shakeDuration <= 0) return;
    // Real time, so a shake still ends while game time stands still.
    _shakeDuration -= Time::UnscaledDelta();
    if (_shakeDuration <= 0) StopCameraShake();
}

void CameraManager::UpdateFieldOfView() {
    if (!_player || !_followCamera) return;
    _targetFov = WantedFieldOfView();
    // Covers a share of the remaining gap, so the change slows as it nears the target. At speed
    // 0.5 and a frame of 0.02 s the share is 0.01: from 40 towards 50 gives 40.1.
    const float fieldOfView = Math::Lerp(_followCamera->FieldOfView(), _targetFov, Time::Delta() * _fovChangeSpeed);
    _followCamera->SetFieldOfView(fieldOfView);
    for (VirtualCamera* camera : _allCameras) {
        if (camera) camera->SetFieldOfView(fieldOfView);
    }
    if (_worldSpaceUICamera) _worldSpaceUICamera->SetFieldOfView(fieldOfView);
}

float CameraManager::WantedFieldOfView() const {
    // A pushable's own field of view goes before the choice between standing and moving.
    if (const Pushable* pushable = _player->_pPushable()) return pushable->_pCameraFov();
    return _player->_pDirVelocity().LengthSquared() > 0 ? _minMaxFov.y : _minMaxFov.x;
}
