/*
 * Keeps the list of enabled virtual cameras and works out a camera's pose for each frame. Step
 * places the object, aims it from there, and returns its pose with noise added. Following and
 * aiming trail their targets by the share that Catchup gives, which is all of the way after a
 * Snap.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraDolly.h"
#include "engine/camera/CameraNoise.h"
#include "engine/scene/SceneObject.h"

namespace {

/// The share of the way to a target that is still left after the damping time.
constexpr float kDampingRemainder = 0.01f;

std::vector<VirtualCamera*> activeCameras;

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("_priority", &VirtualCamera::_priority)
        .Field("_fieldOfView", &VirtualCamera::_fieldOfView)
        .Field("_follow", &VirtualCamera::_follow)
        .Field("_followOffset", &VirtualCamera::_followOffset)
        .Field("_turnWithTarget", &VirtualCamera::_turnWithTarget)
        .Field("_followDamping", &VirtualCamera::_followDamping)
        .Field("_lookAt", &VirtualCamera::_lookAt)
        .Field("_lookAtOffset", &VirtualCamera::_lookAtOffset)
        .Field("_lookAtDamping", &VirtualCamera::_lookAtDamping);
}

const std::vector<VirtualCamera*>& VirtualCamera::AllActive() { return activeCameras; }

void VirtualCamera::OnEnable() { activeCameras.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(activeCameras, this); }

void VirtualCamera::SetFollow(SceneObject* target) {
    // Only a camera that had no target jumps; a change from one target to another is trailed.
    if (!_follow) Snap();
    _follow = target;
}

void VirtualCamera::SetLookAt(SceneObject* target) {
    if (!_lookAt) Snap();
    _lookAt = target;
}

CameraNoise* VirtualCamera::Noise() const { return Object().GetComponent<CameraNoise>(); }

CameraDolly* VirtualCamera::Dolly() const { return Object().GetComponent<CameraDolly>(); }

CameraPose VirtualCamera::Step(float deltaTime) {
    Place(deltaTime);
    Aim(deltaTime);
    // Set after both moves, so that a snap holds for placing and aiming alike.
    _isTrailing = true;
    CameraPose pose{Object().Position(), Object().Rotation(), _fieldOfView};
    // The noise goes into the copy: on the object it would feed into the next frame's damped
    // follow.
    if (CameraNoise* noise = Noise()) noise->Shake(pose, deltaTime);
    return pose;
}

void VirtualCamera::Place(float deltaTime) {
    // A dolly with a path wins over the follow target and is not damped.
    if (const CameraDolly* dolly = Dolly(); dolly && dolly->Path()) {
        Object().SetPosition(dolly->Path()->PointAt(dolly->PathPosition()));
    } else if (_follow) {
        const float heading = _turnWithTarget ? _follow->EulerAngles().y : 0;
        const Vector3 goal = _follow->Position() + Quaternion::Euler(0, heading, 0) * _followOffset;
        Object().SetPosition(Vector3::Lerp(Object().Position(), goal, Catchup(_followDamping, deltaTime)));
    }
}

void VirtualCamera::Aim(float deltaTime) {
    if (!_lookAt) return;
    // The point trails, not the rotation. After a snap the share is 1, so an old point leaves no
    // trace.
    _aimPoint = Vector3::Lerp(_aimPoint, _lookAt->Position() + _lookAtOffset, Catchup(_lookAtDamping, deltaTime));
    Object().LookAt(_aimPoint);
}

float VirtualCamera::Catchup(float damping, float deltaTime) const {
    // The result does not hang on the frame rate. With a damping of 1, half a second leaves 0.01
    // to the power 0.5, or 0.1; two of them leave 0.01, as one full second does.
    return _isTrailing && damping > 0 ? 1 - std::pow(kDampingRemainder, deltaTime / damping) : 1;
}
