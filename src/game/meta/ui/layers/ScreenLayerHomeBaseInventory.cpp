/*
 * Fills a panel with pooled slots, one for each of five resource types, showing the icon, name and
 * amount held. Registering the screen initialises the pool; each show then calls Refresh, which
 * rebuilds the whole panel instead of updating single slots.
 */
#include "game/meta/ui/layers/ScreenLayerHomeBaseInventory.h"

#include "app/pools/PrefabPool.h"
#include "app/startup/KorviScriptableObjectReference.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/data/GameData.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/UIInventorySlot.h"

void ScreenLayerHomeBaseInventory::Describe(TypeBuilder<ScreenLayerHomeBaseInventory>& type) {
    type.Base<ScreenBase>()
        .Field("_pool", &ScreenLayerHomeBaseInventory::_pool)
        .Field("_panel", &ScreenLayerHomeBaseInventory::_panel);
}

void ScreenLayerHomeBaseInventory::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    if (_pool) _pool->Initialize();
}

void ScreenLayerHomeBaseInventory::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Refresh();
}

void ScreenLayerHomeBaseInventory::Refresh() {
    if (!_pool) return;
    // The slots of the last refresh go back first, or a second refresh would add five more to the
    // five already shown.
    _pool->ReturnAllToPool();
    const GameData* gameData = KorviScriptableObjectReference::GetScriptableObject<GameData>();
    using enum eResourceType;
    // Slots are taken in the order of this list.
    for (const eResourceType type : {WOOD, METAL, MEDS, FUEL, FOOD}) {
        auto* slot = Widgets::TakeSlot<UIInventorySlot>(_pool, _panel);
        const InventoryItemData* item = gameData ? gameData->GetInventoryItemByResourceType(type) : nullptr;
        if (!slot || !item) continue;
        // The type only finds the item's data; the amount is looked up by the item's id.
        slot->Configure(item->_pIcon(), PlayerSession::GetInventoryItemAmount(item->_pId()), item->_pName(), true);
    }
}
