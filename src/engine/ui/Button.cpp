/*
 * Raises a bindable event when an active, interactable control is clicked.
 */
#include "engine/ui/Button.h"

void Button::Describe(TypeBuilder<Button>& type) { type.Base<Control>().Field("onClick", &Button::_OnClick); }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) _OnClick.Raise();
}
