/*
 * Keeps two tables in step for the loaded assets, from object handle to registered id and from id
 * to object. The serialization and enabling hooks lead to ProcessRegistration, which may run many
 * times for one asset: the first run settles the id and registers it, later ones repair what has
 * drifted. OnDestroy takes the asset out of both tables.
 */
#include "foundation/misc/ScriptableObjectWithId.h"

#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[ScriptableObjectWithId] ";

std::unordered_map<ObjectHandle, std::string> _objectToString;
std::unordered_map<std::string, Ref<ScriptableObjectWithId>> _stringToObject;

void WarnOfInconsistentTracking() { Log::Warning("{} Inconsistent database tracking.", DEBUG_LOG_PREFIX); }

}  // namespace

void ScriptableObjectWithId::Describe(TypeBuilder<ScriptableObjectWithId>& type) {
    type.Base<DataAsset>()
        .Field("_id", &ScriptableObjectWithId::_id)
        .Field("_createdAtTicks", &ScriptableObjectWithId::_createdAtTicks)
        .State("_internalIdWasUpdated", &ScriptableObjectWithId::_internalIdWasUpdated);
}

ScriptableObjectWithId* ScriptableObjectWithId::GetObjectWithId(const std::string& id) {
    const auto entry = _stringToObject.find(id);
    return entry == _stringToObject.end() ? nullptr : entry->second.Get();
}

void ScriptableObjectWithId::OnEnable() {
    ProcessRegistration(*this);
    _internalIdWasUpdated = false;
}

void ScriptableObjectWithId::OnDestroy() {
    Log::Warning("{} Unexpected object destroyed. {}", DEBUG_LOG_PREFIX, _id);
    UnregisterObject(*this);
    _id.clear();
}

void ScriptableObjectWithId::ProcessRegistration(ScriptableObjectWithId& obj) {
    if (const auto known = _objectToString.find(obj.Handle()); known != _objectToString.end()) {
        return RepairRegistration(obj, known->second);
    }
    const ScriptableObjectWithId* holder = GetObjectWithId(obj._id);
    if (obj._id.empty() || (holder && holder != &obj)) GenerateInternalId(obj);
    // Looked up after a new id may have been generated. An entry can be found here although no
    // live holder was: its object is gone, and the entry is then replaced.
    const bool isTaken = _stringToObject.contains(obj._id);
    if (holder == &obj) {
        WarnOfInconsistentTracking();
    } else if (isTaken) {
        Log::Warning("{} Unexpected registration problem.", DEBUG_LOG_PREFIX);
    }
    RegisterObject(obj, isTaken);
}

void ScriptableObjectWithId::RepairRegistration(ScriptableObjectWithId& obj, const std::string& registeredId) {
    if (obj._id != registeredId) {
        Log::Error("{} Inconsistency: {} {} / {}", DEBUG_LOG_PREFIX, obj.Name(), obj._id, registeredId);
        // The id of the first registration wins: an asset registered as "a" whose field now reads
        // "b" goes back to "a", so lookups by "a" still match it.
        obj._id = registeredId;
    }
    if (_stringToObject.try_emplace(registeredId, &obj).second) WarnOfInconsistentTracking();
}

void ScriptableObjectWithId::RegisterObject(ScriptableObjectWithId& aID, bool replace) {
    if (!replace && _stringToObject.contains(aID._id)) throw ArgumentError("The id is registered already: " + aID._id);
    _stringToObject[aID._id] = &aID;
    _objectToString.emplace(aID.Handle(), aID._id);
}

void ScriptableObjectWithId::UnregisterObject(ScriptableObjectWithId& aID) {
    // Matched by handle and not by `_id`, which may have changed since registration and would then
    // miss the entry.
    std::erase_if(_stringToObject, [&aID](const auto& entry) { return entry.second.Handle() == aID.Handle(); });
    _objectToString.erase(aID.Handle());
}

void ScriptableObjectWithId::GenerateInternalId(ScriptableObjectWithId& obj) {
    obj._id = Random::NewGuid();
    obj._createdAtTicks = Time::LocalDate().ticks;
    obj._internalIdWasUpdated = true;
}
