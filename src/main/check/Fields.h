#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ValueView.h"
#include "engine/scene/SceneObject.h"

/// What content has set in a component or an asset, by the names that content uses.
namespace Fields {

/// Throws `InvalidOperationError` when the class has no such field, or one of another type than `type`, if given.
ValueView Find(const EngineObject& owner, std::string_view name, const TypeInfo* type = nullptr);

template <class T>
const T& Get(const EngineObject& owner, std::string_view name) {
    return *Find(owner, name, &TypeOf<T>()).template As<T>();
}

/// What a reference names, or null.
template <class T = SceneObject>
const T* Target(const EngineObject& owner, std::string_view name) {
    return dynamic_cast<const T*>(Find(owner, name).Object());
}

/// What a list of references names, without its empty entries.
template <class T = SceneObject>
std::vector<const T*> Targets(const EngineObject& owner, std::string_view name) {
    std::vector<const T*> targets;
    const ValueView list = Find(owner, name);
    for (size_t i = 0; i < list.Size(); ++i) {
        if (const auto* target = dynamic_cast<const T*>(list.At(i).Object())) targets.push_back(target);
    }
    return targets;
}

}  // namespace Fields
