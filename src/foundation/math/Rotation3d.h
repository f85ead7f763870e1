#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

class SceneObject;

namespace KorviEngine {

/// A rotation that keeps its three axes at hand, so that turning a vector needs no quaternion arithmetic.
class Rotation3d {
public:
    /// All zeros, which is no rotation at all, until one is set.
    Rotation3d() = default;
    explicit Rotation3d(Quaternion rotation) { _pQuaternion(rotation); }
    explicit Rotation3d(const SceneObject& transform);

    void SetIdentity() { _pQuaternion(Quaternion::Identity()); }

    Quaternion _pQuaternion() const { return _quat; }
    void _pQuaternion(Quaternion value);

    /// Writing an axis aims the rotation along it, and moves the other two as little as it can.
    Vector3 _pRight() const { return _right; }
    void _pRight(Vector3 value);
    Vector3 _pUp() const { return _up; }
    void _pUp(Vector3 value);
    Vector3 _pForward() const { return _forward; }
    void _pForward(Vector3 value);

    /// Right, up or forward; zero for any other index.
    Vector3 operator[](int i) const { return i == 0 ? _right : i == 1 ? _up : i == 2 ? _forward : Vector3::Zero(); }
    /// Component `j` of that axis. Raises IndexError when there is no such component.
    float operator()(int i, int j) const;

    Vector3 RotateVector(Vector3 v) const {
        return {Vector3::Dot(_pTransposedRight(), v), Vector3::Dot(_pTransposedUp(), v),
                Vector3::Dot(_pTransposedForward(), v)};
    }
    Vector3 InverseRotateVector(Vector3 v) const {
        return {Vector3::Dot(_right, v), Vector3::Dot(_up, v), Vector3::Dot(_forward, v)};
    }

    std::string ToString() const;

private:
    void UpdateAxes();
    Vector3 _pTransposedRight() const { return {_right.x, _up.x, _forward.x}; }
    Vector3 _pTransposedUp() const { return {_right.y, _up.y, _forward.y}; }
    Vector3 _pTransposedForward() const { return {_right.z, _up.z, _forward.z}; }

    Vector3 _right;
    Vector3 _up;
    Vector3 _forward;
    Quaternion _quat{0, 0, 0, 0};
};

class IRotation3D {
public:
    virtual ~IRotation3D() = default;

    virtual Quaternion _pQuaternion() const = 0;
    virtual void _pQuaternion(Quaternion value) = 0;
    virtual Vector3 _pRight() const = 0;
    virtual void _pRight(Vector3 value) = 0;
    virtual Vector3 _pUp() const = 0;
    virtual void _pUp(Vector3 value) = 0;
    virtual Vector3 _pForward() const = 0;
    virtual void _pForward(Vector3 value) = 0;
};

/// A scene object's world rotation, read and aimed like a Rotation3d.
class EngineTransformRotationWrapper final : public IRotation3D {
public:
    explicit EngineTransformRotationWrapper(SceneObject* t);

    Quaternion _pQuaternion() const override;
    void _pQuaternion(Quaternion value) override;
    Vector3 _pRight() const override;
    void _pRight(Vector3 value) override;
    Vector3 _pUp() const override;
    void _pUp(Vector3 value) override;
    Vector3 _pForward() const override;
    void _pForward(Vector3 value) override;

private:
    Ref<SceneObject> _transform;
};

}  // namespace KorviEngine
