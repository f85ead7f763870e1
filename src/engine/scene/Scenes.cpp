/*
 * Finds, builds and loads scenes, mostly by passing calls on to the `World` service. `Build` makes
 * a dormant scene from an open bundle or the content folder, and `Load` hands it to `World::Open`.
 * `LoadOverFrames` only queues a record, which `World::AdvanceLoads` later takes through the same
 * `Load`.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/ContentContext.h"
#include "engine/content/ObjectReader.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneBundle.h"
#include "engine/scene/World.h"

namespace {

constexpr std::string_view kFolder = "scenes/";

// Walks depth first: a child is tested before its own children, and these before its next sibling.
// `parent` itself is not tested, so a scene's holder is never returned.
template <class Matches>
SceneObject* FindBelow(const SceneObject& parent, Inactive inactive, const Matches& matches) {
    for (SceneObject* child : parent.Children()) {
        // Drops the whole branch, so an active object below an inactive one is passed over too.
        if (!child->IsActiveSelf() && inactive == Inactive::Skip) continue;
        if (matches(*child)) return child;
        if (SceneObject* found = FindBelow(*child, inactive, matches)) return found;
    }
    return nullptr;
}

template <class Matches>
SceneObject* FindInScenes(Inactive inactive, const Matches& matches) {
    for (const Scene* scene : Scenes::Loaded()) {
        if (SceneObject* found = FindBelow(scene->Holder(), inactive, matches)) return found;
    }
    return nullptr;
}

}  // namespace

namespace Scenes {

std::vector<std::string> BuildList() {
    std::vector<std::string> names = Content::List(kFolder);
    for (std::string& name : names) name.erase(0, kFolder.size());
    return names;
}

bool IsInBuild(std::string_view name) { return std::ranges::count(BuildList(), name) > 0; }

std::unique_ptr<Scene> Build(std::string_view name) {
    auto scene = std::make_unique<Scene>(std::string(name), false);
    // A bundle's scene takes precedence over a file of the same name.
    if (const SceneBundle* bundle = SceneBundle::Holding(name)) {
        InContext("the bundle of " + scene->Name(), [&] { ObjectReader::ReadScene(bundle->SceneJson(), *scene); });
        return scene;
    }
    const std::string path = std::string(kFolder) + scene->Name();
    const Json& json = Content::LoadJson(path);
    InContext(path + ".json", [&] { ObjectReader::ReadScene(json, *scene); });
    return scene;
}

// The scene is complete before `Open` touches the world, so an exception from `Build` leaves the
// loaded scenes as they were.
void Load(std::string_view name, LoadMode mode) { Engine::Get<World>().Open(Build(name), mode); }

std::shared_ptr<const SceneLoad> LoadOverFrames(std::string_view name, LoadMode mode) {
    // The queue and the caller share this record, so the caller can watch `progress` and `isDone`
    // change.
    auto load = std::make_shared<SceneLoad>(SceneLoad{std::string(name), mode});
    Engine::Get<World>().QueueLoad(load);
    return load;
}

Scene& Active() { return Engine::Get<World>().Active(); }

Event<const std::string&, const std::string&>& OnActiveChanged() { return Engine::Get<World>()._OnActiveChanged; }

Event<>& OnLoadFailed() { return Engine::Get<World>()._OnLoadFailed; }

const std::vector<Scene*>& Loaded() { return Engine::Get<World>().Loaded(); }

SceneObject* FindObject(std::string_view name, Inactive inactive) {
    return FindInScenes(inactive, [&](const SceneObject& object) { return object.Name() == name; });
}

}  // namespace Scenes
