/*
 * Finds the object that a property names and carries its value between the scene and an array of
 * four floats. The constructor looks up the object, then the field if the kind calls for one, and
 * last records the rest value. If either lookup fails, the rest value stays at zeros and writes do
 * nothing.
 */
#include "engine/animation/BoundProperty.h"

#include "engine/animation/BoundField.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

using Kind = AnimatedProperty::Kind;

SceneObject* FindTarget(SceneObject& root, std::string_view path) {
    if (path.empty()) return &root;
    // In "Arm/Hand", Arm may lie at any depth below the root, and Hand is then sought from Arm.
    // Without a slash, `substr` takes the whole path.
    const size_t slash = path.find('/');
    SceneObject* first = root.FindDescendant(path.substr(0, slash));
    return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
}

AnimatedValue ValueOf(Vector3 v) { return {v.x, v.y, v.z, 0}; }
AnimatedValue ValueOf(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

BoundProperty::BoundProperty(SceneObject& root, const AnimatedProperty& property)
    : _object(FindTarget(root, property.object)), _kind(property.kind) {
    if (!_object) return;
    if (_kind == Kind::Field) _field = BoundField::Find(*_object, property);
    if (_kind == Kind::Field && !_field) {
        Log::Error("{} has no {}.{} that a clip can animate", _object->Path(), property.component->name,
                   property.field);
        // Leaves before `Read`, which would dereference the empty `_field`.
        return;
    }
    _rest = Read();
}

AnimatedValue BoundProperty::Read() const {
    switch (_kind) {
        case Kind::Position: return ValueOf(_object->LocalPosition());
        case Kind::Rotation: return ValueOf(_object->LocalRotation());
        case Kind::Scale: return ValueOf(_object->LocalScale());
        case Kind::Active: return {_object->IsActiveSelf() ? 1.f : 0.f};
        case Kind::Field: return _field->Read();
    }
    return {};
}

void BoundProperty::Write(const AnimatedValue& value) const {
    SceneObject* object = _object;
    if (!object) return;
    const auto [x, y, z, w] = value;
    switch (_kind) {
        case Kind::Position: return object->SetLocalPosition({x, y, z});
        case Kind::Rotation: return object->SetLocalRotation(Quaternion{x, y, z, w}.Normalized());
        case Kind::Scale: return object->SetLocalScale({x, y, z});
        // A blended flag switches at the halfway point: 0.5 is active, 0.49 is not.
        case Kind::Active: return object->SetActive(x >= 0.5f);
        case Kind::Field:
            if (_field) _field->Write(value);
    }
}
