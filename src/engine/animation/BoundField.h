#pragma once

#include <optional>

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/ValueView.h"

class Component;
class SceneObject;

/// A number, flag, vector or colour of a live component, reached through the type registry.
class BoundField {
public:
    /// Null when the object has no such component or field, or the field is of another kind.
    static std::optional<BoundField> Find(SceneObject& object, const AnimatedProperty& property);

    AnimatedValue Read() const;
    /// Tells the component only of a real change.
    void Write(const AnimatedValue& value) const;

private:
    void Store(const AnimatedValue& value) const;

    Ref<Component> _component;
    /// Set when the value lies behind accessors; `_whole` is then a copy of it.
    ValueView::BoundProperty _accessors;
    ValueView _whole;
    /// `_whole`, or one of its fields.
    ValueView _part;
    /// 0 for a single number or flag of any type.
    size_t _floatCount = 0;
};
