#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/pools/PrefabPool.h"
#include "app/startup/InitialisationProxy.h"
#include "app/startup/KorviMonoSingleton.h"

/// The game's pools by kind. It sets them up as a start-up job; until then, and for a kind without a pool, it lends
/// nothing and says nothing.
class ObjectPool : public KorviMonoSingleton<ObjectPool>, public InitialisationProxy::ITarget {
public:
    enum class ePoolType {
        CASH,
        EXPLOSION,
        PICK_UP_PFX,
        ZOMBIE_BASIC,
        ZOMBIE_FAST,
        ZOMBIE_TANK,
        ZOMBIE_SPAWN_PFX,
        MEAT_EXPLOSION,
        ZOMBIE_IMPACT,
        ZOMBIE_XP,
        BULLET,
        UPGRADE_PFX,
        BARREL_EXPLOSION,
        ZOMBIE_STINKER,
        MEAT_EXPLOSION_GREEN,
        NUM_POOLS,
    };

    struct PrefabPoolData {
        static void Describe(TypeBuilder<PrefabPoolData>& type);

        ePoolType _poolType = ePoolType::CASH;
        Ref<PrefabPool> _prefabPool;
    };

    static constexpr const char* DEBUG_LOG_PREFIX = "[ObjectPool] ";

    static void Describe(TypeBuilder<ObjectPool>& type);

    SceneObject* AllocateFromPool(ePoolType type, std::optional<Vector3> position = {},
                                  std::optional<Quaternion> rotation = {}, SceneObject* parent = nullptr);
    void ReturnToPool(ePoolType type, SceneObject* obj);
    void ReturnAllToPool(ePoolType type);
    void ReturnAllPools();

    void OnStartInitialising() override;

    /// The first entry of a kind serves it.
    std::vector<PrefabPoolData> _poolData;

private:
    PrefabPool* FindPool(ePoolType type) const;

    std::map<ePoolType, Ref<PrefabPool>> _poolLookup;
};

void Describe(EnumBuilder<ObjectPool::ePoolType>& type);
