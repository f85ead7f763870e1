/*
 * Declares a slot that Configure fills, after which its amount can be changed alone.
 */
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

class Image;
class Label;
class Sprite;

/// An item's icon, name and amount.
class UIInventorySlot : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[UIInventorySlot] ";

    static void Describe(TypeBuilder<UIInventorySlot>& type);

    void Configure(Sprite* icon, int amount, std::string_view name, bool showAmountIfOne);
    void UpdateAmountText(int amount);

private:
    Ref<Image> _icon;
    Ref<Label> _amountText;
    Ref<SceneObject> _amountObj;
    Ref<Label> _nameText;

    // Kept from the last Configure so that a later UpdateAmountText applies the same threshold.
    bool _showAmountIfOne = false;
};
