/*
 * Offers a rotation that can be read and aimed by its axes, either as a value with cached axes or
 * as a live view of a scene object. In both, each axis setter builds a quaternion and passes it to
 * the quaternion setter. Aiming one axis takes another current axis as a guide, so the order in
 * which axes are written affects the result.
 */
#include "foundation/math/Rotation3d.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/TextExtensions.h"
#include "foundation/math/Geometry.h"

namespace KorviEngine {
namespace {

Quaternion AimRight(Vector3 right, Vector3 currentUp) {
    // `right` must not be parallel to `currentUp`, or this product is zero and gives no direction.
    // With right +X and up +Y it yields +Z, and the second product rebuilds an up at right angles
    // to both.
    const Vector3 forward = Vector3::Cross(right.Normalized(), currentUp);
    return Quaternion::LookRotation(forward, Vector3::Cross(forward, right));
}

Quaternion AimUp(Vector3 up, Vector3 currentRight) {
    // The forward axis is perpendicular to `up` by construction, so `up` need not be bent to fit
    // it. The old right only settles the turn about `up`.
    return Quaternion::LookRotation(Vector3::Cross(currentRight, up), up);
}

}  // namespace

// Takes a snapshot: later turns of the object do not reach this rotation.
Rotation3d::Rotation3d(const SceneObject& transform) : Rotation3d(transform.Rotation()) {}

void Rotation3d::_pQuaternion(Quaternion value) {
    _quat = value;
    // The axes are derived from the quaternion, and the vector rotations read only the axes, so
    // leaving this out would make them use the old rotation.
    UpdateAxes();
}

void Rotation3d::_pRight(Vector3 value) { _pQuaternion(AimRight(value, _up)); }
void Rotation3d::_pUp(Vector3 value) { _pQuaternion(AimUp(value, _right)); }
void Rotation3d::_pForward(Vector3 value) { _pQuaternion(Quaternion::LookRotation(value, _up)); }

float Rotation3d::operator()(int i, int j) const {
    // Only `j` is checked, since an unknown `i` already yields the zero vector: (1, 2) is the z of
    // up, while (7, 0) is 0.
    if (j < 0 || j > 2) throw IndexError(fmt::format("A 3D vector has no component {}", j));
    return (*this)[i][j];
}

std::string Rotation3d::ToString() const {
    using Extensions::TextOf;
    return fmt::format("[{},{},{}]", TextOf(_right), TextOf(_up), TextOf(_forward));
}

void Rotation3d::UpdateAxes() { MathHelper::GetAxesFromQuaternion(_quat, _right, _up, _forward); }

EngineTransformRotationWrapper::EngineTransformRotationWrapper(SceneObject* t) : _transform(t) {}

Quaternion EngineTransformRotationWrapper::_pQuaternion() const { return _transform->Rotation(); }
Vector3 EngineTransformRotationWrapper::_pRight() const { return _transform->Right(); }
Vector3 EngineTransformRotationWrapper::_pUp() const { return _transform->Up(); }
Vector3 EngineTransformRotationWrapper::_pForward() const { return _transform->Forward(); }

void EngineTransformRotationWrapper::_pQuaternion(Quaternion value) { _transform->SetRotation(value); }
// The guiding axis is read from the object at the moment of the call, so turns made elsewhere are
// taken into account.
void EngineTransformRotationWrapper::_pRight(Vector3 value) { _pQuaternion(AimRight(value, _pUp())); }
void EngineTransformRotationWrapper::_pUp(Vector3 value) { _pQuaternion(AimUp(value, _pRight())); }
void EngineTransformRotationWrapper::_pForward(Vector3 value) { _pQuaternion(Quaternion::LookRotation(value, _pUp())); }

}  // namespace KorviEngine
