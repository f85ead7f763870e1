#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// A data-only file that holds one scene: {"bundle": 1, "name": "...", "scene": {...}}. While a bundle is open, its
/// scene can be loaded by name.
class SceneBundle {
public:
    /// Null when the bytes are no bundle.
    static std::shared_ptr<SceneBundle> Open(std::string_view bytes);
    /// The open bundle that holds this scene, or null.
    static const SceneBundle* Holding(std::string_view sceneName);

    ~SceneBundle() { Close(); }

    const std::string& SceneName() const { return _sceneName; }
    const Json& SceneJson() const { return *_scene; }

    /// A scene that was loaded from the bundle keeps its objects.
    void Close();

private:
    SceneBundle() = default;

    std::string _sceneName;
    std::shared_ptr<const Json> _scene;
};
