#pragma once

#include <optional>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/BoundField.h"
#include "engine/core/Ref.h"

class SceneObject;

/// An animated property, found on a live object. One that was not found, or whose object has gone, ignores writes.
class BoundProperty {
public:
    /// Logs a field that the object lacks; a missing object is for the caller to judge.
    BoundProperty(SceneObject& root, const AnimatedProperty& property);

    SceneObject* Object() const { return _object; }
    /// The value that it had when it was found.
    const AnimatedValue& Rest() const { return _rest; }

    /// A rotation need not be of unit length.
    void Write(const AnimatedValue& value) const;

private:
    AnimatedValue Read() const;

    Ref<SceneObject> _object;
    AnimatedProperty::Kind _kind;
    std::optional<BoundField> _field;
    AnimatedValue _rest{};
};
