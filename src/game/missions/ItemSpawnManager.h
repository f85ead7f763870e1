#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

/// A table of random item drops, and the draw from it.
class ItemSpawnManager : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ItemSpawnManager] ";
    static constexpr float SPAWN_HEIGHT = 10;

    struct ItemData {
        static void Describe(TypeBuilder<ItemData>& type);

        Ref<SceneObject> _prefab;
        /// A weight: the chances need not add up to 1.
        float _chance = 0.5f;
        float _minSpawnTime = 5;
        float _maxSpawnTime = 10;
    };

    static void Describe(TypeBuilder<ItemSpawnManager>& type);

    /// Null for an empty table.
    const ItemData* GetRandomItemByChance() const;
    /// Missions have no room bounds, which leaves the origin.
    Vector3 RandomPositionInRoomBounds() const { return Vector3::Zero(); }

    float _pSpawnTimer() const { return _spawnTimer; }
    void _pSpawnTimer(float value) { _spawnTimer = value; }

private:
    std::vector<ItemData> _itemData;
    float _spawnTimer = 0;
};
