/*
 * Binds the fields of an item to the names they are registered under, after the base class that
 * gives the item its id.
 */
#include "game/meta/data/InventoryItemData.h"

#include "engine/ui/Sprite.h"

void InventoryItemData::Describe(TypeBuilder<InventoryItemData>& type) {
    type.Base<ScriptableObjectWithId>()
        .Field("_itemType", &InventoryItemData::_itemType)
        .Field("_resourceType", &InventoryItemData::_resourceType)
        .Field("_icon", &InventoryItemData::_icon)
        .Field("_name", &InventoryItemData::_name)
        .Field("_isDiscardedAfterUse", &InventoryItemData::_isDiscardedAfterUse);
}
