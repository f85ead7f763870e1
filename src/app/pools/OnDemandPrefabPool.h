#pragma once

#include "app/pools/PrefabPool.h"

/// The base of a pool that exists once, makes itself on first use and doubles whenever it runs out. `PoolType` is the
/// subclass, `PrefabType` the component that callers want from an instance.
template <class PoolType, class PrefabType>
class OnDemandPrefabPool : public PrefabPool {
public:
    static constexpr const char* LOG_TAG = "[OnDemandPrefabPool] ";
    static constexpr int INIT_POOL_SIZE = 16;

    static PoolType* _pInstance() {
        if (_sInstance) return _sInstance;
        SceneObject& object = SceneObject::Create(TypeOf<PoolType>().name);
        object.KeepAcrossLoads();
        _sInstance = &object.AddComponent<PoolType>();
        return _sInstance;
    }

    PrefabType* AllocateFromPoolTyped() {
        SceneObject* instance = AllocateFromPool();
        return instance ? instance->GetComponent<PrefabType>() : nullptr;
    }
    PrefabType* InstantiateTyped() { return AllocateFromPoolTyped(); }

    using PrefabPool::Destroy;
    using PrefabPool::ReturnToPool;
    void ReturnToPool(PrefabType* instance) { PrefabPool::ReturnToPool(instance ? &instance->Object() : nullptr); }
    void Destroy(PrefabType* instance) { ReturnToPool(instance); }

protected:
    /// Without a template the pool stays uninitialised.
    virtual SceneObject* _pPrefab() = 0;

    void OnCreate() override {
        SceneObject* prefab = _pPrefab();
        if (!prefab) return;
        _initType = EInitializeType::MANUAL;
        _prefabs = {{prefab, INIT_POOL_SIZE}};
        _instanceName = prefab->Name() + " (Clone)";
        _isGrowOk = true;
        _onInstantiateFailed = EInstantiateFailedPolicy::GROW_DOUBLE;
        _isShuffleInstances = false;
        _isCreateOffline = false;
        Initialize();
    }

private:
    static inline Ref<PoolType> _sInstance;
};

namespace KorviEngine {
using ::OnDemandPrefabPool;
}
