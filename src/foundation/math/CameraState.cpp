#include "foundation/math/CameraState.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace KorviEngine {

void CameraState::Describe(TypeBuilder<CameraState>& type) {
    type.Field("_position", &CameraState::_position)
        .Field("_rotation", &CameraState::_rotation)
        .Field("_nearClip", &CameraState::_nearClip)
        .Field("_farClip", &CameraState::_farClip)
        .Field("_fieldOfView", &CameraState::_fieldOfView);
}

void CameraState::CopyFrom(const Camera& sourceCamera) {
    _position = sourceCamera.Object().Position();
    _rotation = sourceCamera.Object().Rotation();
    _nearClip = sourceCamera.NearPlane();
    _farClip = sourceCamera.FarPlane();
    _fieldOfView = sourceCamera.FieldOfView();
}

void CameraState::CopyTo(Camera& targetCamera) const {
    targetCamera.Object().SetPose(_position, _rotation);
    targetCamera.SetClipPlanes(_nearClip, _farClip);
    targetCamera.SetFieldOfView(_fieldOfView);
}

void CameraState::Lerp(const CameraState& startState, const CameraState& endState, float t) {
    _position = Vector3::Lerp(startState._position, endState._position, t);
    _rotation = Quaternion::Slerp(startState._rotation, endState._rotation, t);
    _nearClip = Math::Lerp(startState._nearClip, endState._nearClip, t);
    _farClip = Math::Lerp(startState._farClip, endState._farClip, t);
    _fieldOfView = Math::Lerp(startState._fieldOfView, endState._fieldOfView, t);
}

}  // namespace KorviEngine
