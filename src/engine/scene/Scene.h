#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

/// A named set of scene objects that are loaded and destroyed together.
class Scene {
public:
    /// Nothing in a scene that is not live ever becomes active.
    explicit Scene(std::string name, bool isLive = true);

    const std::string& Name() const { return _name; }
    bool IsLive() const { return _holder->IsActiveSelf(); }
    OwnedRange<SceneObject> Roots() const { return _holder->Children(); }

    /// The hidden parent of the roots, for searches through the whole scene.
    SceneObject& Holder() const { return *_holder; }

private:
    std::string _name;
    std::unique_ptr<SceneObject> _holder;
};
