#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/scene/Routine.h"

class Collider;
class SceneObject;
struct Collision;
struct ControllerHit;

/// A piece of behaviour or data on a scene object. Include "engine/scene/SceneObject.h" to have both.
///
/// The hooks are private here, as there is nothing in them to call; a class that others extend makes its own protected.
class Component : public EngineObject {
public:
    static void Describe(TypeBuilder<Component>& type);

    SceneObject& Object() const { return *_object; }

    /// The scene object's name.
    const std::string& Name() const final;
    std::string DebugName() const override;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active in the hierarchy: true from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// `OnCreate` has been called.
    bool IsCreated() const { return _isCreated; }

    /// Runs the first step at once. The routine ends when the object is deactivated or the component destroyed; on an
    /// inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls back after `delay` seconds of game time, and then every `interval` if that is above 0, also while the
    /// component is inactive. Without a callback, the described method called `name` is called.
    void Invoke(std::string_view name, float delay, std::function<void()> callback = nullptr);
    void InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> callback = nullptr);
    /// Without a name, every timed call of this component.
    void CancelInvoke(std::string_view name = {});

    /// To be called by whoever has written a field of a live component through the type registry.
    void NotifyFieldsChanged() { OnFieldsChanged(); }

private:
    friend class SceneObject;
    friend class World;
    friend struct Contacts;

    /// Inside the call that makes the component, or inside its object's first activation; enabled or not.
    virtual void OnCreate() {}
    /// Before the first activation of an object made long ahead of its use, such as a pool's: makes what the component
    /// will run on, so that its first frames in play need not. Changes nothing that shows.
    virtual void OnPrepare() {}
    virtual void OnEnable() {}
    /// Once, before the first of the per-frame hooks.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { _unusedHooks |= kPhysicsHook; }
    virtual void OnFrame() { _unusedHooks |= kFrameHook; }
    virtual void OnLateFrame() { _unusedHooks |= kLateHook; }
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to what is destroyed together with this component still hold.
    virtual void OnDestroy() {}

    /// Contacts, pause and quit reach every created component of an active object, enabled or not.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerHit(const ControllerHit&) {}
    virtual void OnPause(bool) {}
    virtual void OnQuit() {}

    virtual void OnFieldsChanged() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child of the object came, went or changed its place among its siblings.
    virtual void OnChildrenChanged() {}

    enum : uint8_t { kPhysicsHook = 1, kFrameHook = 2, kLateHook = 4, kFirstFrameHook = 8 };

    SceneObject* _object = nullptr;
    /// The per-frame hooks that turned out not to be overridden, and those whose lists hold this component.
    uint8_t _unusedHooks = 0;
    uint8_t _listedHooks = 0;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _isCreated = false;
    bool _hasHadFirstFrame = false;
    bool _isDying = false;
    bool _hasStartedRoutines = false;
};
