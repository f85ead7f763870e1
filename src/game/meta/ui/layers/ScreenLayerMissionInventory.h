#pragma once

#include <string>

#include "presentation/screens/ScreenBase.h"

class InventoryItemData;

/// Shows the items picked up in this mission.
class ScreenLayerMissionInventory : public ScreenBaseT<ScreenLayerMissionInventory> {
public:
    static void Describe(TypeBuilder<ScreenLayerMissionInventory>& type);

    /// Both are called after the mission's inventory has changed.
    void AddSlot(InventoryItemData* itemData);
    void RemoveSlot(const std::string& itemId);
};
