/*
 * Resolves a component type, a field and an optional part of it to memory that is read and written
 * as up to four floats. `Find` does the lookup once, and reads and writes then go through the
 * stored views. For a value behind accessors the views lie in a private copy, which is fetched
 * before each read and handed back whole after a write.
 */
#include "engine/animation/BoundField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/scene/SceneObject.h"

namespace {

size_t FloatCount(const ValueView& value) {
    if (value.As<Vector2>()) return 2;
    if (value.As<Vector3>()) return 3;
    return value.As<Vector4>() || value.As<Color>() ? 4 : 0;
}

bool IsNumber(TypeKind kind) {
    return kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Enum || kind == TypeKind::Real;
}

}  // namespace

std::optional<BoundField> BoundField::Find(SceneObject& object, const AnimatedProperty& property) {
    std::optional<BoundField> bound(std::in_place);
    bound->_component = object.GetComponent(*property.component);
    if (!bound->_component) return std::nullopt;

    const ValueView component = ValueView::OfObject(*bound->_component);
    if (const auto accessors = component.Property(property.field); accessors && accessors.info->set) {
        bound->_accessors = accessors;
        bound->_whole = accessors.Get();
    } else {
        bound->_whole = component.Field(property.field);
    }
    bound->_part = bound->_whole && !property.part.empty() ? bound->_whole.Field(property.part) : bound->_whole;
    if (!bound->_part) return std::nullopt;

    bound->_floatCount = FloatCount(bound->_part);
    // Single numbers and unsupported types both have a float count of 0, so the kind must tell
    // them apart.
    if (bound->_floatCount == 0 && !IsNumber(bound->_part.Kind())) return std::nullopt;
    return bound;
}

AnimatedValue BoundField::Read() const {
    // `_part` lies within `_whole`, so refreshing the copy here also brings the part up to date.
    if (_accessors) _accessors.info->get(_accessors.instance, _whole.Address());
    if (_floatCount == 0) return {static_cast<float>(_part.Number())};
    AnimatedValue value{};
    std::memcpy(value.data(), _part.Address(), _floatCount * sizeof(float));
    return value;
}

void BoundField::Write(const AnimatedValue& value) const {
    if (!_component) return;
    // This read also refreshes the rest of an accessor's copy: when a clip animates only y of a
    // vector, the setter gets the present x and z back with it.
    const AnimatedValue present = Read();
    if (std::equal(value.begin(), value.begin() + std::max<size_t>(_floatCount, 1), present.begin())) return;

    Store(value);
    if (_accessors) {
        _accessors.Set(_whole);
    } else {
        _component->NotifyFieldsChanged();
    }
}

void BoundField::Store(const AnimatedValue& value) const {
    if (_floatCount > 0) {
        std::memcpy(_part.Address(), value.data(), _floatCount * sizeof(float));
    } else {
        // Blending yields fractions, which flags, integers and enums cannot hold: 0.4 becomes 0,
        // and 0.5 becomes 1.
        _part.SetNumber(_part.Kind() == TypeKind::Real ? value[0] : std::round(value[0]));
    }
}
