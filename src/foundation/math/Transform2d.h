#pragma once

#include <string>

#include "engine/math/Vector2.h"

/// A position and an anticlockwise angle in radians. A right-handed one mirrors x first, and then turns clockwise.
class Transform2d {
public:
    /// Maps like the identity, but reports zero axes until its rotation or handedness is set.
    Transform2d() = default;
    Transform2d(Vector2 position, float rotation) : _position(position) { Rotation(rotation); }

    static Transform2d Identity() { return {Vector2::Zero(), 0}; }
    /// Keeps the handedness.
    void SetIdentity();

    Vector2 Position() const { return _position; }
    void Position(Vector2 value) { _position = value; }
    float Rotation() const { return _rotation; }
    void Rotation(float value);
    bool IsRightHanded() const { return _isRightHanded; }
    void IsRightHanded(bool value);
    bool IsRotated() const { return _rotation != 0; }
    /// Only false has an effect.
    void IsRotated(bool value);

    /// These undo the mirroring.
    Vector2 Right() const { return _isRightHanded ? -_xaxis : _xaxis; }
    Vector2 Left() const { return -Right(); }
    Vector2 Up() const { return _yaxis; }

    /// The image of the local x or y axis; zero for any other index.
    Vector2 operator[](int i) const { return i == 0 ? _xaxis : i == 1 ? _yaxis : Vector2::Zero(); }
    /// Component `j` of that axis. Raises IndexError when there is no such component.
    float operator()(int i, int j) const;

    Vector2 TransformPoint(Vector2 p) const { return _position + TransformDirection(p); }
    Vector2 TransformDirection(Vector2 d) const { return IsPlain() ? d : _xaxis * d.x + _yaxis * d.y; }
    Vector2 InverseTransformPoint(Vector2 p) const { return InverseTransformDirection(p - _position); }
    Vector2 InverseTransformDirection(Vector2 d) const {
        return IsPlain() ? d : _transposedXaxis() * d.x + _transposedYaxis() * d.y;
    }

    std::string ToString() const;

private:
    bool IsPlain() const { return !IsRotated() && !_isRightHanded; }
    Vector2 _transposedXaxis() const { return {_xaxis.x, _yaxis.x}; }
    Vector2 _transposedYaxis() const { return {_xaxis.y, _yaxis.y}; }
    void UpdateAxes();

    Vector2 _xaxis;
    Vector2 _yaxis;
    Vector2 _position;
    float _rotation = 0;
    bool _isRightHanded = false;
};
