/*
 * Describes a kind of item through fields that Describe exposes and the getters only read.
 */
#pragma once

#include <string>

#include "foundation/misc/ScriptableObjectWithId.h"
#include "game/characters/GameDefines.h"

class Sprite;

/// One kind of item. Saved inventories hold its id.
class InventoryItemData : public ScriptableObjectWithId {
public:
    static void Describe(TypeBuilder<InventoryItemData>& type);

    eItemType _pItemType() const { return _itemType; }
    eResourceType _pResourceType() const { return _resourceType; }
    Sprite* _pIcon() const { return _icon; }
    const std::string& _pName() const { return _name; }
    bool _pIsDiscardedAfterUseOnMission() const { return _isDiscardedAfterUse; }

private:
    eItemType _itemType = eItemType::AMMO;
    // An item left at this default is no resource, so a lookup by a real resource type passes it
    // over.
    eResourceType _resourceType = eResourceType::NULL_;
    Ref<Sprite> _icon;
    std::string _name;
    bool _isDiscardedAfterUse = false;
};
