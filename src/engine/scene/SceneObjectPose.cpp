/*
 * Keeps the local pose as the stored truth and derives the world pose and matrix on demand.
 * Setters write the local value and mark the subtree stale; the next read through `Placed` has
 * `RefreshPose` work it out from the parent. World setters convert into the parent's space and
 * then use the local ones. While all scales up the chain are even, positions are found without
 * matrices.
 */
#include "engine/scene/SceneObject.h"

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) InvalidatePose();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidatePose();
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? (_parent->Rotation().Inverse() * rotation).Normalized() : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = (point - Position()).Normalized();
    if (direction != Vector3::Zero()) SetRotation(Quaternion::LookRotation(direction, up));
}

const Matrix4& SceneObject::WorldMatrix() const {
    const Placement& world = Placed();
    // Must follow `Placed`, since a refresh there marks the matrix stale.
    if (!std::exchange(_isMatrixStale, false)) return _matrix;
    if (!Parent() || _parent->HasEvenScale())
        return _matrix = Matrix4::Trs(world.position, world.rotation, world.scale);
    // A rotated child under an uneven scale is sheared, which position, rotation and scale cannot
    // express, so the matrices are multiplied.
    return _matrix = _parent->WorldMatrix() * Matrix4::Trs(_localPosition, _localRotation, _localScale);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    if (Parent())
        world = _parent->HasEvenScale() ? _parent->UndoEvenPose(world) : _parent->InverseTransformPoint(world);
    // Undoes the pose in reverse order. Unrotated, with position 1 and scale 2, a parent-space 5
    // gives (5 - 1) / 2 = 2. A flat axis has no inverse and gives 0.
    Vector3 local = _localRotation.Inverse() * (world - _localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
    return local;
}

Vector3 SceneObject::UndoEvenPose(Vector3 world) const {
    const Placement& placed = Placed();
    return placed.scale.x != 0 ? placed.rotation.Inverse() * (world - placed.position) / placed.scale.x
                               : Vector3::Zero();
}

void SceneObject::RefreshPose() const {
    _isPoseStale = false;
    _isMatrixStale = true;
    // Skips 0 when the counter wraps.
    if (++_world.version == 0) _world.version = 1;
    _world.isScaleEven = _localScale.x == _localScale.y && _localScale.y == _localScale.z;
    if (!Parent()) {
        _world.position = _localPosition;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
        return;
    }
    // Refreshes a stale parent first, which keeps the rule that `InvalidatePose` relies on: no
    // fresh pose lies below a stale one.
    const Placement& above = _parent->Placed();
    _world.position = above.isScaleEven ? above.position + above.rotation * (_localPosition * above.scale.x)
                                        : _parent->TransformPoint(_localPosition);
    _world.rotation = above.rotation * _localRotation;
    _world.scale = Vector3::Scale(above.scale, _localScale);
    _world.isScaleEven &= above.isScaleEven;
}

/// Whatever lies below a stale pose is stale too, so the walk can stop at one.
void SceneObject::InvalidatePose() {
    if (std::exchange(_isPoseStale, true)) return;
    for (const auto& child : _children) child->InvalidatePose();
}
