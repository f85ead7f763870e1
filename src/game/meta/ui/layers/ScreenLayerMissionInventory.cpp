/*
 * Keeps one pooled slot for each item id held in the mission, with a map from id to slot. Adding
 * and removing both read the current amount from the mission controller, and the mission's end
 * empties pool and map together.
 */
#include "game/meta/ui/layers/ScreenLayerMissionInventory.h"

#include "app/pools/PrefabPool.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/UIInventorySlot.h"
#include "game/missions/MissionController.h"

void ScreenLayerMissionInventory::Describe(TypeBuilder<ScreenLayerMissionInventory>& type) {
    type.Base<ScreenBase>()
        .Field("_pool", &ScreenLayerMissionInventory::_pool)
        .Field("_panel", &ScreenLayerMissionInventory::_panel);
}

void ScreenLayerMissionInventory::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    if (_pool) _pool->Initialize();
    // Subscribed at registration and not on show, so showing the screen again adds no second
    // subscription.
    MissionController::_OnMissionEnd.Subscribe(this, &ScreenLayerMissionInventory::OnMissionEnd);
}

void ScreenLayerMissionInventory::AddSlot(InventoryItemData* itemData) {
    if (!itemData) return;
    const int amount = MissionController::GetInventoryItemAmount(itemData->_pId());
    // The amount is the new total, not a difference: with 3 listed and 2 more picked up, the same
    // slot is set to 5.
    if (const auto* listed = _itemToSlotDict.Find(itemData->_pId())) return (*listed)->UpdateAmountText(amount);

    auto* slot = Widgets::TakeSlot<UIInventorySlot>(_pool, _panel);
    if (!slot) return;
    slot->Configure(itemData->_pIcon(), amount, itemData->_pName(), false);
    _itemToSlotDict.Set(itemData->_pId(), slot);
}

void ScreenLayerMissionInventory::RemoveSlot(const std::string& itemId) {
    const auto* listed = _itemToSlotDict.Find(itemId);
    if (!listed) return;
    const int amount = MissionController::GetInventoryItemAmount(itemId);
    // Going from 3 to 1 keeps the slot and shows 1; only at 0 does it go back.
    if (amount > 0) return (*listed)->UpdateAmountText(amount);

    // The slot is returned before its entry is removed, since `listed` points into the map.
    _pool->ReturnToPool(&(*listed)->Object());
    _itemToSlotDict.Remove(itemId);
}

void ScreenLayerMissionInventory::OnMissionEnd() {
    if (_pool) _pool->ReturnAllToPool();
    // A stale entry would make the next mission's pickup update a slot already returned to the
    // pool.
    _itemToSlotDict.Clear();
}
