/*
 * Puts an item's icon on a canvas that is shown and hidden separately, so the icon can be set
 * before it appears.
 */
#include "game/missions/world/RequiredItemPrompt.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/meta/data/InventoryItemData.h"

void RequiredItemPrompt::Describe(TypeBuilder<RequiredItemPrompt>& type) {
    type.Field("_canvas", &RequiredItemPrompt::_canvas).Field("_icon", &RequiredItemPrompt::_icon);
}

void RequiredItemPrompt::Configure(const InventoryItemData* itemData) {
    // Without an item, the previous sprite stays.
    if (_icon && itemData) _icon->SetSprite(itemData->_pIcon());
}

void RequiredItemPrompt::Show() {
    if (_canvas) _canvas->SetActive(true);
}

void RequiredItemPrompt::Hide() {
    if (_canvas) _canvas->SetActive(false);
}
