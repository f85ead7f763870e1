#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Copies an object with all below it. The copy stays dormant, so that it can be placed and changed before any hook
/// runs.
class ObjectCopier {
public:
    ObjectCopier(const SceneObject& original, SceneObject& parent);

    SceneObject& Copy() const { return *_copy; }
    /// Anything outside the original is its own counterpart.
    EngineObject* Counterpart(const EngineObject* original) const;

    /// Runs the copy's creation hooks, if it is active.
    void Wake() const;

private:
    SceneObject& CopyStructure(const SceneObject& original, SceneObject& parent);

    std::unordered_map<const EngineObject*, EngineObject*> _counterparts;
    std::vector<std::pair<Component*, Component*>> _components;
    SceneObject* _copy = nullptr;
};
