/*
 * Keeps item amounts in a flat list of slots that is searched from the front by id. Add merges
 * into a slot that is already there, so it never creates a second one for the same id.
 */
#include "game/meta/session/Inventory.h"

#include <algorithm>

#include "engine/core/Types.h"

void InventorySlot::Describe(TypeBuilder<InventorySlot>& type) {
    type.Field("_itemId", &InventorySlot::_itemId)
        .Field("_amount", &InventorySlot::_amount)
        .State("_keptFields", &InventorySlot::_keptFields);
}

void Inventory::Describe(TypeBuilder<Inventory>& type) {
    type.Field("_slots", &Inventory::_slots).State("_keptFields", &Inventory::_keptFields);
}

void Inventory::Add(std::string_view itemId, int amount) {
    const auto slot = std::ranges::find(_slots, itemId, &InventorySlot::_itemId);
    if (slot == _slots.end()) {
        // The slot needs its own copy of the text, since a view may not outlive the caller's
        // string.
        _slots.push_back({std::string(itemId), amount});
    } else {
        slot->_amount += amount;
    }
}

void Inventory::Remove(std::string_view itemId, int amount) {
    const auto slot = std::ranges::find(_slots, itemId, &InventorySlot::_itemId);
    if (slot == _slots.end()) return;
    slot->_amount -= amount;
    // Taking 5 from a slot of 3 gives -2, so the slot goes and the shortfall is not reported.
    if (slot->_amount <= 0) _slots.erase(slot);
}

bool Inventory::IsInInventory(std::string_view itemId) const {
    return std::ranges::find(_slots, itemId, &InventorySlot::_itemId) != _slots.end();
}

int Inventory::GetInventoryItemAmount(std::string_view itemId) const {
    const auto slot = std::ranges::find(_slots, itemId, &InventorySlot::_itemId);
    return slot == _slots.end() ? 0 : slot->_amount;
}
