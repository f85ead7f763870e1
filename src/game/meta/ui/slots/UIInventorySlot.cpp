/*
 * Shows an item's icon, upper-cased name and amount. Configure stores the rule for single items
 * first, because UpdateAmountText reads it, both then and when the amount alone changes later.
 */
#include "game/meta/ui/slots/UIInventorySlot.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/meta/ui/Widgets.h"

void UIInventorySlot::Describe(TypeBuilder<UIInventorySlot>& type) {
    type.Field("_icon", &UIInventorySlot::_icon)
        .Field("_amountText", &UIInventorySlot::_amountText)
        .Field("_amountObj", &UIInventorySlot::_amountObj)
        .Field("_nameText", &UIInventorySlot::_nameText);
}

void UIInventorySlot::Configure(Sprite* icon, int amount, std::string_view name, bool showAmountIfOne) {
    _showAmountIfOne = showAmountIfOne;
    Widgets::SetSprite(_icon, icon);
    Widgets::SetText(_nameText, Text::ToUpper(name));
    UpdateAmountText(amount);
}

void UIInventorySlot::UpdateAmountText(int amount) {
    // With the flag false, an amount of 1 hides the object and 2 shows it; with it true, 1 shows
    // it. Zero hides it either way.
    Widgets::Show(_amountObj, amount >= (_showAmountIfOne ? 1 : 2));
    Widgets::SetText(_amountText, fmt::format("x{}", amount));
}
