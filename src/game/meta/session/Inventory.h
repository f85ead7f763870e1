#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/KeptFields.h"

template <class T>
class TypeBuilder;

struct InventorySlot {
    static void Describe(TypeBuilder<InventorySlot>& type);

    std::string _itemId;
    int _amount = 0;
    KeptFields _keptFields;
};

/// Amounts by item id, in the order in which the ids first came.
struct Inventory {
    static void Describe(TypeBuilder<Inventory>& type);

    void Add(std::string_view itemId, int amount);
    /// A slot goes with its last unit.
    void Remove(std::string_view itemId, int amount);
    bool IsInInventory(std::string_view itemId) const;
    int GetInventoryItemAmount(std::string_view itemId) const;

    std::vector<InventorySlot> _slots;
    KeptFields _keptFields;
};
