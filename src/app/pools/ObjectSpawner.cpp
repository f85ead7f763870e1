/*
 * Spawns objects from an instantiator component and keeps a record of each one until it is
 * despawned or destroyed. OnCreate resolves the configured holder objects to the roles they carry,
 * and spawning needs that to have found an instantiator. Single and batch spawns meet in
 * SpawnObjectInt, while DespawnObject undoes one spawn; both notify the object and the owner.
 * Those notices may call back into the spawner, so records and references are checked again after
 * them.
 */
#include "app/pools/ObjectSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace KorviEngine {
namespace {

// An empty slot gives null silently, whereas a holder that lacks the role is logged.
template <class Role>
Role* FindRole(const SceneObject* holder, std::string_view complaint) {
    Role* role = holder ? holder->GetComponent<Role>() : nullptr;
    if (holder && !role) Log::Error("{}{}", ObjectSpawner::LOG_TAG, complaint);
    return role;
}

}  // namespace

void BasicPrefabInstantiator::Describe(TypeBuilder<BasicPrefabInstantiator>& type) {
    type.Field("_prefab", &BasicPrefabInstantiator::_prefab);
}

void ObjectSpawner::Describe(TypeBuilder<ObjectSpawner>& type) {
    type.Field("_owner", &ObjectSpawner::_owner)
        .Field("_objectInstantiator", &ObjectSpawner::_objectInstantiator)
        .Field("_objectContainer", &ObjectSpawner::_objectContainer)
        .Field("_defaultSpawnPoints", &ObjectSpawner::_defaultSpawnPoints)
        .Field("_isFailedSpawnError", &ObjectSpawner::_isFailedSpawnError);
}

void ObjectSpawner::OnCreate() {
    _ownerInt = FindRole<IOwner>(_owner, "Bad owner");
    _objectInstantiatorInt = FindRole<IObjectInstantiator>(_objectInstantiator, "Bad object instantiator");
    // FindRole says nothing about an empty slot, and this is the one slot the spawner cannot work
    // without.
    if (!_objectInstantiator) Log::Error("{}No object instantiator", LOG_TAG);
    _defaultSpawnPointsInt = FindRole<ISpawnPoints>(_defaultSpawnPoints, "Bad spawn points");
    // The validity test comes first, as the call needs an instantiator. The answer is read once
    // and kept.
    _isCheckRespawn = _pIsValid() && _objectInstantiatorInt->_pCanReuseInstances();
}

void ObjectSpawner::OnFrame() {
    // Objects destroyed without DespawnObject are dropped here, and no despawn notice is sent for
    // them.
    std::erase_if(_objects, [](const ObjectData& record) { return !record._gameObject; });
}

void ObjectSpawner::WarnOfFailure(std::string_view text) const {
    if (_isFailedSpawnError) Log::Warning("{}{}", LOG_TAG, text);
}

bool ObjectSpawner::CheckCanSpawn() const {
    if (!_pIsValid()) WarnOfFailure("Cannot spawn objects");
    return _pIsValid();
}

SceneObject* ObjectSpawner::SpawnObject(Vector3 spawnPos) {
    return CheckCanSpawn() ? SpawnObjectInt(spawnPos, nullptr) : nullptr;
}

void ObjectSpawner::SpawnObjects(int count, Vector3 spawnPos, const DOnSpawned& onSpawned) {
    SimpleSpawnPoint point(spawnPos);
    SpawnObjects(count, &point, onSpawned);
}

void ObjectSpawner::SpawnObjects(int count, ISpawnPoints* spawnPoints, const DOnSpawned& onSpawned) {
    if (!CheckCanSpawn()) return;
    if (!spawnPoints) spawnPoints = _defaultSpawnPointsInt;
    // Validity is tested on every turn, because a callback may have destroyed the instantiator.
    for (int i = 0; i < count && _pIsValid(); ++i) {
        // Read afresh each turn, so that each choice starts from the spawner's current position
        // and not from the last chosen point.
        Vector3 position = Object().Position();
        // A failed choice ends the batch: if the third of five fails, two have been attempted. A
        // failed instantiation only skips its own turn.
        if (spawnPoints && !spawnPoints->ChooseSpawnPoint(position))
            return WarnOfFailure("Failed to choose spawn point");
        SpawnObjectInt(position, onSpawned);
    }
}

SceneObject* ObjectSpawner::SpawnObjectInt(Vector3 spawnPos, const DOnSpawned& onSpawned) {
    // The cast gives null both when the source has nothing and when its object is not a scene
    // object.
    auto* object = dynamic_cast<SceneObject*>(_objectInstantiatorInt->CreateInstance());
    if (!object) {
        WarnOfFailure("Failed to instantiate object");
        return nullptr;
    }
    const ObjectData record{object, object->GetComponent<ISpawnObject>()};
    // A source that reuses instances may hand over one that is still listed. Its earlier use is
    // closed with the despawn notices, and its existing record serves again. For other sources the
    // search is skipped.
    if (_isCheckRespawn && FindRecord(object) != _objects.end()) {
        NotifyDespawn(record);
    } else {
        _objects.push_back(record);
    }
    // Parent and position are set before activation, so an inactive object comes up already in
    // place.
    if (_objectContainer) object->SetParent(_objectContainer);
    object->SetPosition(spawnPos);
    object->SetActive(true);
    if (_ownerInt) _ownerInt->OnSpawned(object);
    // Read after the owner's handler, which may have destroyed the object and so cleared the
    // reference. The spawner is set before OnSpawned, so the object can despawn itself from there.
    if (ISpawnObject* spawned = record._spawnObject) {
        spawned->_pSpawner(this);
        spawned->OnSpawned();
    }
    if (onSpawned) onSpawned(object);
    return object;
}

std::vector<ObjectSpawner::ObjectData>::iterator ObjectSpawner::FindRecord(const SceneObject* obj) {
    // A null argument matches nothing, although records whose object is gone may be listed until
    // the next OnFrame.
    return std::ranges::find_if(_objects, [obj](const ObjectData& record) { return obj && record._gameObject == obj; });
}

// The object hears first, while it still knows its spawner. The owner hears last, and only if the
// object still exists.
void ObjectSpawner::NotifyDespawn(ObjectData record) {
    if (ISpawnObject* spawned = record._spawnObject) {
        spawned->OnDespawn();
        spawned->_pSpawner(nullptr);
    }
    if (_ownerInt && record._gameObject) _ownerInt->OnDespawn(record._gameObject);
}

void ObjectSpawner::DespawnObject(SceneObject* obj) {
    if (!_pIsValid()) return;
    const auto found = FindRecord(obj);
    if (found == _objects.end()) return Log::Warning("{}Cannot despawn object", LOG_TAG);
    // Off the list first, as those who hear of it may spawn and despawn.
    const ObjectData record = *found;
    _objects.erase(found);
    NotifyDespawn(record);
    // Tested again, because the notices may have destroyed the object or the instantiator.
    if (record._gameObject && _pIsValid()) _objectInstantiatorInt->DestroyInstance(record._gameObject);
}

void ObjectSpawner::DespawnAll() {
    for (const ObjectData& record : std::vector(_objects)) {
        // A despawn notice may already have removed other objects in the copy, and skipping them
        // avoids a needless warning. Objects spawned during the walk stay.
        if (FindRecord(record._gameObject) != _objects.end()) DespawnObject(record._gameObject);
    }
}

void SpawnObjectUtils::Despawn(ObjectSpawner::ISpawnObject& spawnObj) {
    // NotifyDespawn sets the spawner to null, and an object that reports none is left alone.
    if (ObjectSpawner* spawner = spawnObj._pSpawner()) spawner->DespawnObject(spawnObj._pGameObject());
}

}  // namespace KorviEngine
