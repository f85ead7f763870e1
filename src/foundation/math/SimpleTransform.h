#pragma once

#include <string>

#include "foundation/math/Rotation3d.h"

/// A position and a rotation as a plain value, with no scale.
class SimpleTransform {
public:
    /// Maps everything to zero until a rotation is set.
    SimpleTransform() = default;
    SimpleTransform(Vector3 position, Quaternion rotation) : _position(position), _rotation(rotation) {}
    /// The object's world pose.
    SimpleTransform(const SceneObject& transform);

    void SetIdentity() { *this = {Vector3::Zero(), Quaternion::Identity()}; }

    Vector3 position() const { return _position; }
    void position(Vector3 value) { _position = value; }
    Quaternion rotation() const { return _rotation._pQuaternion(); }
    void rotation(Quaternion value) { _rotation._pQuaternion(value); }
    Vector3 right() const { return _rotation._pRight(); }
    Vector3 up() const { return _rotation._pUp(); }
    Vector3 forward() const { return _rotation._pForward(); }

    /// The axes and their components, as in Rotation3d.
    Vector3 operator[](int i) const { return _rotation[i]; }
    float operator()(int i, int j) const { return _rotation(i, j); }

    Vector3 TransformPoint(Vector3 p) const { return _position + TransformDirection(p); }
    Vector3 TransformDirection(Vector3 d) const { return _rotation.RotateVector(d); }
    Vector3 InverseTransformPoint(Vector3 p) const { return InverseTransformDirection(p - _position); }
    Vector3 InverseTransformDirection(Vector3 d) const { return _rotation.InverseRotateVector(d); }

    std::string ToString() const;

private:
    Vector3 _position;
    KorviEngine::Rotation3d _rotation;
};
