/*
 * Registers the drop table and draws one entry from it by weight, leaving the component unchanged.
 */
#include "game/missions/ItemSpawnManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

void ItemSpawnManager::ItemData::Describe(TypeBuilder<ItemData>& type) {
    type.Field("_prefab", &ItemData::_prefab)
        .Field("_chance", &ItemData::_chance)
        .Field("_minSpawnTime", &ItemData::_minSpawnTime)
        .Field("_maxSpawnTime", &ItemData::_maxSpawnTime);
}

void ItemSpawnManager::Describe(TypeBuilder<ItemSpawnManager>& type) {
    type.Field("_itemData", &ItemSpawnManager::_itemData);
}

const ItemSpawnManager::ItemData* ItemSpawnManager::GetRandomItemByChance() const {
    float total = 0;
    for (const ItemData& item : _itemData) total += item._chance;

    // Weights 1 and 3 total 4: a draw of 0.5 stops at the first entry, while 2.5 passes its sum of
    // 1 and stops at the second.
    const float draw = Random::Value() * total;
    float sum = 0;
    for (const ItemData& item : _itemData) {
        sum += item._chance;
        if (sum >= draw) return &item;
    }
    return nullptr;
}
