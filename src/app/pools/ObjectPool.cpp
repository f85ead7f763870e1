/*
 * Directs pool requests to a PrefabPool chosen by kind. Start-up fills the lookup from the
 * configured entries, and the lending and returning calls then go through FindPool, where a null
 * result turns the request into a no-op.
 */
#include "app/pools/ObjectPool.h"

void Describe(EnumBuilder<ObjectPool::ePoolType>& type) {
    // The names stand in the order of the enumerators, so a new kind belongs at the same place in
    // both lists.
    type.Values({"CASH", "EXPLOSION", "PICK_UP_PFX", "ZOMBIE_BASIC", "ZOMBIE_FAST", "ZOMBIE_TANK", "ZOMBIE_SPAWN_PFX",
                 "MEAT_EXPLOSION", "ZOMBIE_IMPACT", "ZOMBIE_XP", "BULLET", "UPGRADE_PFX", "BARREL_EXPLOSION",
                 "ZOMBIE_STINKER", "MEAT_EXPLOSION_GREEN", "NUM_POOLS"});
}

void ObjectPool::PrefabPoolData::Describe(TypeBuilder<PrefabPoolData>& type) {
    type.Field("_poolType", &PrefabPoolData::_poolType).Field("_prefabPool", &PrefabPoolData::_prefabPool);
}

void ObjectPool::Describe(TypeBuilder<ObjectPool>& type) {
    type.Base<KorviMonoSingleton>().Field("_poolData", &ObjectPool::_poolData);
}

SceneObject* ObjectPool::AllocateFromPool(ePoolType type, std::optional<Vector3> position,
                                          std::optional<Quaternion> rotation, SceneObject* parent) {
    PrefabPool* pool = FindPool(type);
    return pool ? pool->AllocateFromPool(position, rotation, parent) : nullptr;
}

// The caller must name the kind the object was lent under, as the object itself is not asked.
void ObjectPool::ReturnToPool(ePoolType type, SceneObject* obj) {
    if (PrefabPool* pool = FindPool(type)) pool->ReturnToPool(obj);
}

void ObjectPool::ReturnAllToPool(ePoolType type) {
    if (PrefabPool* pool = FindPool(type)) pool->ReturnAllToPool();
}

void ObjectPool::ReturnAllPools() {
    for (const auto& [type, pool] : _poolLookup) {
        // Start-up enters no null pools, but a reference can go null later if its pool is
        // destroyed.
        if (!pool) continue;
        Log::Info("{} Returning all pool items: {}", DEBUG_LOG_PREFIX, EnumName(type));
        pool->ReturnAllToPool();
    }
}

void ObjectPool::OnStartInitialising() {
    _pInitialisationState(InitialisationState::INITIALISING);
    for (const PrefabPoolData& entry : _poolData) {
        if (!entry._prefabPool) continue;
        entry._prefabPool->Initialize();
        // emplace keeps an existing key: with two CASH entries both pools are initialised, but
        // only the first is entered.
        _poolLookup.emplace(entry._poolType, entry._prefabPool);
    }
    _pInitialisationState(InitialisationState::FINISHED);
}

PrefabPool* ObjectPool::FindPool(ePoolType type) const {
    const auto found = _poolLookup.find(type);
    return found == _poolLookup.end() ? nullptr : found->second.Get();
}
