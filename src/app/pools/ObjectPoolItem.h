#pragma once

#include "app/pools/PrefabPool.h"

/// Gives a pooled instance back to its pool once it has been lent for `_lifeTime` seconds of game time.
class ObjectPoolItem : public Component, public PrefabPool::IPoolCallbacks {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "[PoolHubItem] ";

    static void Describe(TypeBuilder<ObjectPoolItem>& type);

    void OnInstantiated(PrefabPool* pool) override { _pool = pool; }
    void OnAllocatedFromPool() override { _lifeTimer = _lifeTime; }
    void OnReturnToPool() override {}

    float _lifeTime = 0;

private:
    void OnFrame() override;

    float _lifeTimer = 0;
    Ref<PrefabPool> _pool;
};
