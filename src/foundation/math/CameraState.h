#pragma once

#include "engine/core/Types.h"
#include "engine/math/Quaternion.h"

class Camera;

namespace KorviEngine {

/// What a camera shows: its world pose and its lens.
class CameraState {
public:
    static void Describe(TypeBuilder<CameraState>& type);

    CameraState() = default;
    CameraState(const Camera& sourceCamera) { CopyFrom(sourceCamera); }

    void CopyFrom(const CameraState& sourceState) { *this = sourceState; }
    void CopyFrom(const Camera& sourceCamera);
    void CopyTo(Camera& targetCamera) const;
    /// `t` is held to [0, 1].
    void Lerp(const CameraState& startState, const CameraState& endState, float t);

    Vector3 _pPosition() const { return _position; }
    void _pPosition(Vector3 value) { _position = value; }
    Quaternion _pRotation() const { return _rotation; }
    void _pRotation(Quaternion value) { _rotation = value; }
    float _pNearClip() const { return _nearClip; }
    void _pNearClip(float value) { _nearClip = value; }
    float _pFarClip() const { return _farClip; }
    void _pFarClip(float value) { _farClip = value; }
    float _pFieldOfView() const { return _fieldOfView; }
    void _pFieldOfView(float value) { _fieldOfView = value; }

private:
    Vector3 _position;
    Quaternion _rotation;
    float _nearClip = 0;
    float _farClip = 0;
    float _fieldOfView = 0;
};

}  // namespace KorviEngine
