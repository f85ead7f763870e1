#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Control.h"

class Button : public Control, public IClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Raises `_OnClick`, if the button is active and interactable.
    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent _OnClick;
};
