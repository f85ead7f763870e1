#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

enum class LoadMode { Single, Additive };

/// A load that runs over frames.
struct SceneLoad {
    std::string sceneName;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
    bool isDone = false;
    /// The scene's file has a mistake, which has been logged. The scenes loaded before stay.
    bool hasFailed = false;
};

namespace Scenes {

/// The names of the files in the content's "scenes" folder, sorted.
std::vector<std::string> BuildList();
bool IsInBuild(std::string_view name);

/// A scene with every field set that is not live: no hook has run, and none will. For tools that inspect content.
std::unique_ptr<Scene> Build(std::string_view name);

/// Loads a scene of the build or of an open bundle within the call. Throws `ContentError`, with the old scenes intact.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Loads it at the start of the frame after next.
std::shared_ptr<const SceneLoad> LoadOverFrames(std::string_view name, LoadMode mode = LoadMode::Single);

/// The scene that new objects join: that of the last single load, already while its creation hooks run.
Scene& Active();
/// The previous and the new scene's names, raised after the new one's creation hooks.
Event<const std::string&, const std::string&>& OnActiveChanged();

/// Raised when a load over frames has met a mistake in the content.
Event<>& OnLoadFailed();

/// The loaded scenes, oldest first, then the one that holds what is kept across loads.
const std::vector<Scene*>& Loaded();

/// The first component of this class or interface in the loaded scenes.
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    for (Scene* scene : Loaded()) {
        if (T* found = scene->Holder().GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

/// The first component of this class or interface in the loaded scenes that `accepts` takes, in the order of
/// `FindComponents`.
template <class T, class Accepts>
T* FindComponent(const Accepts& accepts, Inactive inactive = Inactive::Skip) {
    for (Scene* scene : Loaded()) {
        if (T* found = scene->Holder().FindComponentInChildren<T>(accepts, inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (Scene* scene : Loaded()) scene->Holder().CollectInChildren(found, inactive);
    return found;
}

/// The first object of this name.
SceneObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

}  // namespace Scenes
