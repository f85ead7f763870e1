/*
 * Once a frame, picks the virtual camera to show, steps it, and puts its pose on the brain's own
 * object. A change of choice goes through SwitchTo, which sets the blend's start and clock; until
 * that clock runs out, Step mixes the outgoing pose with the new one.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/SceneObject.h"

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
    type.Field("_defaultBlendTime", &CameraBrain::_defaultBlendTime);
}

VirtualCamera* CameraBrain::ActiveCamera() const { return _active; }

void CameraBrain::OnEnable() { RunningComponents<CameraBrain>::Add(this); }

void CameraBrain::OnDisable() { RunningComponents<CameraBrain>::Remove(this); }

void CameraBrain::Step() {
    VirtualCamera* camera = ChooseCamera();
    if (!camera) return;
    if (camera != _active) SwitchTo(*camera);

    const float deltaTime = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
    _blendElapsed += deltaTime;
    const CameraPose pose = camera->Step(deltaTime);
    if (!IsBlending()) {
        _outgoing = nullptr;
        Show(pose);
        return;
    }
    if (_outgoing) _outgoingPose = _outgoing->Step(deltaTime);
    Show(CameraPose::Blend(_outgoingPose, pose, Math::SmoothStep(0, 1, _blendElapsed / _blendDuration)));
}

VirtualCamera* CameraBrain::ChooseCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllActive()) {
        // The list is in order of enabling, so without this an equal camera enabled earlier would
        // take the picture from the active one.
        const bool winsTie = best && camera->Priority() == best->Priority() && camera == _active;
        if (!best || camera->Priority() > best->Priority() || winsTie) best = camera;
    }
    return best;
}

void CameraBrain::SwitchTo(VirtualCamera& camera) {
    // A camera still blending out has been stepped all along and goes on from where it is; another
    // may have stood still for long.
    if (&camera != _outgoing) camera.Snap();
    // Must come before the clock is reset below, since IsBlending reads it.
    _outgoing = IsBlending() ? nullptr : _active.Get();
    _outgoingPose = _shown.value_or(CameraPose{});
    _blendDuration = _shown ? _defaultBlendTime : 0;
    _blendElapsed = 0;
    _active = &camera;
}

void CameraBrain::Show(const CameraPose& pose) {
    _shown = pose;
    Object().SetPose(pose.position, pose.rotation);
    if (Camera* camera = Object().GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}
