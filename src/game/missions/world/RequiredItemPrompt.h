#pragma once

#include "engine/scene/Component.h"

class Image;
class InventoryItemData;

/// Shows, above an interactable, the item that the character lacks.
class RequiredItemPrompt : public Component {
public:
    static void Describe(TypeBuilder<RequiredItemPrompt>& type);

    void Configure(const InventoryItemData* itemData);
    void Show();
    void Hide();

private:
    void OnCreate() override { Hide(); }

    Ref<SceneObject> _canvas;
    Ref<Image> _icon;
};
