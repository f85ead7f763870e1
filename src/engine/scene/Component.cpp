/*
 * Gives components their enabled state, routines and timed calls. Enabling is passed to
 * `SceneObject`, which runs the waking and sleeping, while routines and timed calls are handed to
 * the `Scheduler` with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ValueView.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

void Component::Describe(TypeBuilder<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const { return _object->Name(); }

std::string Component::DebugName() const { return Type().name + " on " + _object->Path(); }

void Component::SetEnabled(bool isEnabled) {
    if (isEnabled == _isEnabled) return;
    _isEnabled = isEnabled;
    // Before creation only the flag is stored; waking and sleeping are for created components.
    if (!_isCreated) return;
    isEnabled ? SceneObject::Wake(*this) : SceneObject::Sleep(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || _isDying || !_object->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started, because {} is inactive", DebugName());
        return {};
    }
    // Set before `Start`, which runs the first step at once: a `StopAllRoutines` inside that step
    // would otherwise see false and do nothing.
    _hasStartedRoutines = true;
    return Engine::Get<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasStartedRoutines, false)) Engine::Get<Scheduler>().StopAll(*this);
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> callback) {
    InvokeRepeating(name, delay, 0, std::move(callback));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> callback) {
    if (!callback) {
        // The method is looked up now rather than when the time comes, so an unknown name is
        // logged at once and nothing is scheduled.
        const ValueView::BoundMethod method = ValueView::Of(*this).Method(name);
        if (!method) return Log::Error("{} has no method {} to invoke", DebugName(), name);
        callback = [method] { method.Call(); };
    }
    Engine::Get<Scheduler>().Schedule(*this, name, delay, interval, std::move(callback));
}

void Component::CancelInvoke(std::string_view name) { Engine::Get<Scheduler>().Cancel(*this, name); }

template const TypeInfo& TypeOf<Component>();
