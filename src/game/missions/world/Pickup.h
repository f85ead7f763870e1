#pragma once

#include "game/characters/GameDefines.h"
#include "game/missions/world/InteractableBase.h"

class InventoryItemData;

/// An item lying in a mission scene, and the base of ammunition boxes and health packs.
class Pickup : public InteractableBase {
public:
    static void Describe(TypeBuilder<Pickup>& type);

    void DoInteraction() override;
    void CompleteInteraction(bool playSfx) override;
    void Respawn();

    virtual eItemType _pItemType() const;
    /// Its visual shows.
    bool _pIsActive() const;
    InventoryItemData* _pData() const { return _itemData; }
    bool _pAllowSurvivorPickup() const { return _allowSurvivorPickup; }

protected:
    Ref<InventoryItemData> _itemData;
    bool _allowSurvivorPickup = false;
};
