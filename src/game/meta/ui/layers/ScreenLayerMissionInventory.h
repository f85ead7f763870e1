#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "presentation/screens/ScreenBase.h"

class InventoryItemData;
class PrefabPool;
class RectTransform;
class UIInventorySlot;

/// Shows the items picked up in this mission.
class ScreenLayerMissionInventory : public ScreenBaseT<ScreenLayerMissionInventory> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerMissionInventory] ";

    static void Describe(TypeBuilder<ScreenLayerMissionInventory>& type);

    /// Both are called after the mission's inventory has changed. A slot goes with its item's last unit.
    void AddSlot(InventoryItemData* itemData);
    void RemoveSlot(const std::string& itemId);

private:
    void OnRegisterScreen() override;
    void OnMissionEnd();

    Ref<PrefabPool> _pool;
    Ref<RectTransform> _panel;

    OrderedMap<std::string, Ref<UIInventorySlot>> _itemToSlotDict;
};
