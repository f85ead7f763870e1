#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

/// Owns the scenes, calls their components' hooks and carries out destruction. Game code uses `Scenes` instead.
class World {
public:
    /// A snapshot of components for a walk that calls out. Batches nest on one shared stack, so none allocates.
    class Batch {
    public:
        Batch();
        ~Batch() { _stack.resize(_start); }

        std::vector<Ref<Component>>& List() { return _stack; }

        /// Skips those that have been destroyed meanwhile.
        template <class Visit>
        void ForEach(Visit visit) {
            for (size_t i = _start, end = _stack.size(); i < end; ++i) {
                if (Component* component = _stack[i]) visit(*component);
            }
        }

    private:
        std::vector<Ref<Component>>& _stack;
        size_t _start;
    };

    World();

    Scene& Active() const { return *_scenes.front(); }
    Scene& Persistent() { return _persistent; }
    Scene& Templates() { return _templates; }
    /// Oldest first, then the persistent scene. Kept between loads, so that a lookup in a frame makes no copy.
    const std::vector<Scene*>& Loaded() const { return _loaded; }
    /// Where a new object goes: under `parent`, or without one at the top of the active scene.
    SceneObject& HolderFor(SceneObject* parent) const;

    /// Brings to life a scene that was built dormant.
    void Open(std::unique_ptr<Scene> scene, LoadMode mode);
    void QueueLoad(std::shared_ptr<SceneLoad> load) { _loads.push_back(std::move(load)); }
    void AdvanceLoads();
    Event<const std::string&, const std::string&> _OnActiveChanged;
    Event<> _OnLoadFailed;

    /// Puts a component that has just been enabled on the lists of its per-frame hooks.
    void Enlist(Component& component);
    void RunFirstFrameHooks();
    void RunPhysicsHooks();
    void RunFrameHooks();
    void RunLateHooks();
    void SendPause(bool isPaused);
    void SendQuit();

    /// A scene object may be deactivated at that point instead.
    enum class Ending { Destruction, Deactivation };
    void DestroyLater(EngineObject& target, float delay, Ending ending = Ending::Destruction);
    void DestroyNow(EngineObject& target);
    void DestroyDue();
    void DestroyEverything();
    void DropTemplates();
    void FreeDestroyed();

private:
    struct HookList {
        uint8_t flag;
        void (Component::*hook)();
        std::vector<Ref<Component>> components;
    };

    struct Destruction {
        Ref<EngineObject> target;
        double due;
        Ending ending;
    };

    static void Run(HookList& list);
    void CollectActive(Batch& batch);

    void DestroyObjects(std::span<SceneObject* const> roots);
    void DestroyComponent(Component& component);
    void DestroyScenes(const std::vector<Scene*>& scenes);
    static void Condemn(SceneObject& object, std::vector<Ref<Component>>& components);
    static void RunLastHooks(Batch& batch);
    static void Retire(SceneObject& object);
    void ListLoaded();

    /// The first is the active one.
    std::vector<std::unique_ptr<Scene>> _scenes;
    /// Those of `_scenes`, then `_persistent`.
    std::vector<Scene*> _loaded;
    Scene _persistent{"Persistent"};
    Scene _templates{"Templates", false};
    std::vector<std::shared_ptr<SceneLoad>> _loads;

    std::vector<Ref<Component>> _awaitingFirstFrame;
    HookList _physicsHooks{Component::kPhysicsHook, &Component::OnPhysicsStep};
    HookList _frameHooks{Component::kFrameHook, &Component::OnFrame};
    HookList _lateHooks{Component::kLateHook, &Component::OnLateFrame};
    std::vector<Ref<Component>> _batchStack;

    std::vector<Destruction> _destructions;
    std::vector<std::unique_ptr<EngineObject>> _destroyed;
    /// What is being freed, while its destructors may destroy more.
    std::vector<std::unique_ptr<EngineObject>> _freeing;
    std::vector<std::unique_ptr<Scene>> _closedScenes;
};
