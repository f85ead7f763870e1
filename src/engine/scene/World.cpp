/*
 * Keeps the loaded scenes and calls the hooks of their components. `Open` adds a built scene or
 * puts it in place of the old ones, `Enlist` puts components on the hook lists, and the running
 * methods walk these. Hooks may enable, disable or destroy components during a walk, so the lists
 * hold references that can turn null, and the walks go by index.
 */
#include "engine/scene/World.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

/// What a load reports during the frame that it waits.
constexpr float kWaitingProgress = 0.5f;
/// Deferred destructions and deactivations that the list holds before it grows; the heaviest fight has up to 16.
constexpr size_t kDestructionsAhead = 256;

}  // namespace

// Remembers a position, not a pointer, as a batch opened later may make the stack grow. Fill a
// batch before opening another, since they share one stack.
World::Batch::Batch() : _stack(Engine::Get<World>()._batchStack), _start(_stack.size()) {}

World::World() {
    // A fight's hits end their effects by the dozen; without room made ahead, a new most would grow the list there.
    _destructions.reserve(kDestructionsAhead);
    // An empty scene, so that `Active` has one to return before the first load.
    _scenes.push_back(std::make_unique<Scene>(""));
    ListLoaded();
}

void World::ListLoaded() {
    _loaded.clear();
    for (const auto& scene : _scenes) _loaded.push_back(scene.get());
    _loaded.push_back(&_persistent);
}

SceneObject& World::HolderFor(SceneObject* parent) const {
    // A dying parent's tree has already been gathered for its last hooks, so a new child would
    // miss its own.
    if (parent && parent->_isDying) ThrowNullReference();
    return parent ? *parent : Active().Holder();
}

void World::Open(std::unique_ptr<Scene> scene, LoadMode mode) {
    const std::string previousName = Active().Name();
    const std::string name = scene->Name();
    SceneObject& holder = scene->Holder();
    if (mode == LoadMode::Single) {
        std::vector<Scene*> replaced = Loaded();
        std::erase(replaced, &_persistent);
        DestroyScenes(replaced);
        // Kept until `FreeDestroyed`, as the call to load may come from a component of one of
        // these scenes.
        for (auto& closed : std::exchange(_scenes, {})) _closedScenes.push_back(std::move(closed));
    }
    _scenes.push_back(std::move(scene));
    ListLoaded();
    // Creation hooks run from here on, when lookups already find the new scene.
    holder.SetActive(true);
    DestroyDue();
    if (mode == LoadMode::Single) Log::Guard(nullptr, [&] { _OnActiveChanged.Raise(previousName, name); });
}

void World::AdvanceLoads() {
    if (_loads.empty()) return;
    const std::shared_ptr<SceneLoad> load = _loads.front();
    // The first call finds 0, leaves 0.5 and returns; the next one finds 0.5 and loads.
    if (std::exchange(load->progress, kWaitingProgress) == 0) return;
    // Taken off the queue before loading, as the hooks of the new scene may queue further loads.
    _loads.erase(_loads.begin());
    load->hasFailed = !Log::Guard(nullptr, [&] { Scenes::Load(load->sceneName, load->mode); });
    load->progress = 1;
    load->isDone = true;
    if (load->hasFailed) _OnLoadFailed.Raise();
}

void World::Enlist(Component& component) {
    const auto enlist = [&](uint8_t flag, std::vector<Ref<Component>>& list) {
        // A component disabled and enabled again between two passes is still listed, and must not
        // be called twice.
        if ((component._listedHooks | component._unusedHooks) & flag) return;
        component._listedHooks |= flag;
        list.emplace_back(&component);
    };
    if (!component._hasHadFirstFrame) enlist(Component::kFirstFrameHook, _awaitingFirstFrame);
    for (HookList* list : {&_physicsHooks, &_frameHooks, &_lateHooks}) enlist(list->flag, list->components);
}

void World::RunFirstFrameHooks() {
    for (size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i];
        if (!component) continue;
        // Cleared even when the hook is skipped, so that enabling the component later lists it
        // again.
        component->_listedHooks &= ~Component::kFirstFrameHook;
        if (!component->_isRunning) continue;
        component->_hasHadFirstFrame = true;
        Log::Guard(component, [&] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void World::RunPhysicsHooks() { Run(_physicsHooks); }
void World::RunFrameHooks() { Run(_frameHooks); }
void World::RunLateHooks() { Run(_lateHooks); }

/// Closes up the list on the way. Components that a hook enables are appended, and wait for the next pass.
void World::Run(HookList& list) {
    auto& components = list.components;
    const size_t count = components.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component) continue;
        if (component->_isRunning && component->_hasHadFirstFrame)
            Log::Guard(component, [&] { (component->*list.hook)(); });
        // Asked after the hook, which may have disabled or destroyed its component. The pointer
        // can still be read, as destroyed components are freed only in `FreeDestroyed`.
        if (component->_isRunning && !(component->_unusedHooks & list.flag)) {
            components[kept++] = components[i];
        } else {
            component->_listedHooks &= ~list.flag;
        }
    }
    // With 4 components of which the second is gone, `kept` ends at 3; index 3 is erased, and
    // whatever was appended moves up behind the rest.
    components.erase(components.begin() + kept, components.begin() + count);
}

void World::CollectActive(Batch& batch) {
    for (Scene* scene : Loaded()) scene->Holder().CollectInChildren(batch.List());
}

void World::SendPause(bool isPaused) {
    Batch active;
    CollectActive(active);
    active.ForEach([&](Component& component) { Log::Guard(&component, [&] { component.OnPause(isPaused); }); });
}

void World::SendQuit() {
    Batch active;
    CollectActive(active);
    active.ForEach([](Component& component) { Log::Guard(&component, [&] { component.OnQuit(); }); });
}
