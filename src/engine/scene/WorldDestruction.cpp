/*
 * Ends objects, components, assets and whole scenes in stages. Objects and components are marked
 * as dying, their last hooks run, and ownership moves to `_destroyed`. `FreeDestroyed` releases
 * the memory later, so that a hook can destroy its own component and still return. `DestroyLater`
 * only notes a request, which `DestroyDue` carries out when its game time has come.
 */
#include <algorithm>

#include "engine/content/AssetLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

/// Destruction hooks may make new objects, which are destroyed in a further round.
constexpr int kMaxRounds = 8;

}  // namespace

void World::DestroyLater(EngineObject& target, float delay, Ending ending) {
    _destructions.push_back({&target, FrameTimes::Current().gameTime + std::max(delay, 0.0f), ending});
}

void World::DestroyDue() {
    // Hooks may add requests during the walk. The size is read anew, so those already due are met
    // in the same call.
    for (size_t i = 0; i < _destructions.size(); ++i) {
        if (_destructions[i].due > FrameTimes::Current().gameTime) continue;
        const Ending ending = _destructions[i].ending;
        // Emptied before the target is ended, which marks the request as done for the clean-up
        // below and for a nested call.
        EngineObject* target = std::exchange(_destructions[i].target, nullptr);
        if (!target) continue;
        if (ending == Ending::Deactivation) {
            // The cast relies on `Ending::Deactivation` being asked for scene objects only.
            static_cast<SceneObject*>(target)->SetActive(false);
        } else {
            DestroyNow(*target);
        }
    }
    std::erase_if(_destructions, [](const Destruction& destruction) { return !destruction.target; });
}

void World::DestroyNow(EngineObject& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        if (!object->_isDying) DestroyObjects({&object, 1});
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        DestroyComponent(*component);
    } else if (auto* asset = dynamic_cast<Asset*>(&target)) {
        _destroyed.push_back(Engine::Get<AssetLibrary>().Release(*asset));
    }
}

void World::DestroyComponent(Component& component) {
    if (std::exchange(component._isDying, true)) return;
    Batch batch;
    batch.List().emplace_back(&component);
    RunLastHooks(batch);
    component.Retire();

    auto& siblings = component._object->_components;
    // Looked up after the hooks, which may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*place));
    siblings.erase(place);
    SceneObject::ChangeHierarchy();
}

void World::DestroyObjects(std::span<SceneObject* const> roots) {
    Batch batch;
    // All roots are marked before the first hook runs, so that hooks find the whole group dying.
    for (SceneObject* root : roots) Condemn(*root, batch.List());
    RunLastHooks(batch);
    for (SceneObject* root : roots) {
        Retire(*root);
        // Without a parent there is nothing to detach from, so ownership stays where it is.
        SceneObject* parent = root->_parent;
        if (!parent) continue;
        _destroyed.push_back(root->Detach());
        parent->NotifyChildrenChanged();
    }
}

void World::Condemn(SceneObject& object, std::vector<Ref<Component>>& components) {
    object._isDying = true;
    object._isActive = false;
    for (Component* component : object.Components()) {
        // Components already dying are left out, so that their `OnDestroy` does not run twice.
        if (!std::exchange(component->_isDying, true)) components.emplace_back(component);
    }
    for (SceneObject* child : object.Children()) Condemn(*child, components);
}

void World::RunLastHooks(Batch& batch) {
    // The whole batch is put to sleep before the first `OnDestroy`, so that no component is still
    // at work while another cleans up.
    batch.ForEach([](Component& component) {
        SceneObject::Sleep(component);
        component.StopAllRoutines();
    });
    batch.ForEach([](Component& component) {
        if (component._isCreated) Log::Guard(&component, [&] { component.OnDestroy(); });
    });
}

void World::Retire(SceneObject& object) {
    object.Retire();
    for (Component* component : object.Components()) component->Retire();
    for (SceneObject* child : object.Children()) Retire(*child);
}

void World::DestroyScenes(const std::vector<Scene*>& scenes) {
    for (int round = 0; round < kMaxRounds; ++round) {
        // Gathered anew in each round, as `OnDestroy` may have added objects. Emptiness is seen
        // only at the start of a round, so at most 7 rounds of destruction can end without the
        // error.
        std::vector<SceneObject*> roots;
        for (const Scene* scene : scenes) {
            for (SceneObject* root : scene->Roots()) roots.push_back(root);
        }
        if (roots.empty()) return;
        DestroyObjects(roots);
    }
    Log::Error("Objects go on making new ones while their scene is being destroyed");
}

void World::DestroyEverything() {
    // The scenes go first, as in a load, so that what they leave behind still finds the services it knows.
    std::vector<Scene*> scenes = Loaded();
    std::erase(scenes, &_persistent);
    DestroyScenes(scenes);
    // A copy, as a destructor may load a scene.
    scenes = Loaded();
    // This time the persistent scene goes too, with any scene that was loaded meanwhile.
    DestroyScenes(scenes);
}

// The templates are not among the loaded scenes, so `DestroyEverything` does not reach them.
void World::DropTemplates() { DestroyScenes({&_templates}); }

void World::FreeDestroyed() {
    // A destructor may destroy more. Both lists keep their room for the next frame.
    while (!_destroyed.empty()) {
        // `_freeing` is empty here, so destructors add to an empty `_destroyed` while the other
        // list is being cleared.
        _destroyed.swap(_freeing);
        _freeing.clear();
    }
    _closedScenes.clear();
}
