#include "foundation/math/Transform2d.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "foundation/extensions/TextExtensions.h"

void Transform2d::SetIdentity() {
    _position = Vector2::Zero();
    Rotation(0);
}

void Transform2d::Rotation(float value) {
    _rotation = value;
    UpdateAxes();
}

void Transform2d::IsRightHanded(bool value) {
    _isRightHanded = value;
    UpdateAxes();
}

void Transform2d::IsRotated(bool value) {
    if (!value) Rotation(0);
}

float Transform2d::operator()(int i, int j) const {
    if (j < 0 || j > 1) throw IndexError(fmt::format("A 2D vector has no component {}", j));
    return (*this)[i][j];
}

std::string Transform2d::ToString() const {
    return fmt::format("[{},{}]", Extensions::TextOf(_position), Extensions::TextOf(_rotation));
}

void Transform2d::UpdateAxes() {
    const float mirror = _isRightHanded ? -1 : 1;
    const float cosine = std::cos(_rotation);
    const float sine = std::sin(_rotation);
    _xaxis = {mirror * cosine, sine};
    _yaxis = {-mirror * sine, cosine};
}
