/*
 * Keeps one dictionary of names shared by all references. A reference enters it on creation and
 * leaves on destruction, and lookups by name go through `Find`.
 */
#include "app/pools/SceneObjectReference.h"

#include "engine/core/Log.h"

void SceneObjectReference::Describe(TypeBuilder<SceneObjectReference>& type) {
    type.Field("_nameOverride", &SceneObjectReference::_nameOverride)
        .Field("_component", &SceneObjectReference::_component);
}

void SceneObjectReference::OnCreate() {
    // Comes before registration, so that a reference found by name already has its type.
    SetType();
    RegisterReference(*this);
}

EngineObject& SceneObjectReference::Target() const {
    if (_component) return *_component;
    return Object();
}

SceneObjectReference* SceneObjectReference::Find(std::string_view name) {
    const auto found = _sReferencesDict.find(name);
    // An empty name finds nothing, even if a reference was registered under one.
    return name.empty() || found == _sReferencesDict.end() ? nullptr : found->second.Get();
}

SceneObject* SceneObjectReference::FindGameObject(std::string_view name) {
    const SceneObjectReference* reference = Find(name);
    return reference ? &reference->Object() : nullptr;
}

bool SceneObjectReference::DoesReferenceMatchType(const SceneObjectReference& ref, const TypeInfo& type) {
    // A type without `fromObject` matches nothing.
    return type.fromObject && type.fromObject(&ref.Target());
}

void SceneObjectReference::RegisterReference(SceneObjectReference& ref) {
    // `try_emplace` leaves an existing entry untouched. The later reference is not queued: it
    // stays unfindable even after the first is gone.
    if (_sReferencesDict.try_emplace(ref._pName(), &ref).second) return;
    Log::Error("{}Already registered reference named '{}'", LOG_TAG, ref._pName());
}

/// By its entry, not by its name, which may have changed or belong to another.
void SceneObjectReference::UnregisterReference(const SceneObjectReference& ref) {
    if (std::erase_if(_sReferencesDict, [&](const auto& entry) { return entry.second == &ref; }) > 0) return;
    Log::Warning("{}Reference named '{}' not registered", LOG_TAG, ref._pName());
}
