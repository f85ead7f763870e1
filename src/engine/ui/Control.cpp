/*
 * Keeps the pressed state from pointer events and multiplies the pressed and disabled tints into
 * the state passed to it.
 */
#include "engine/ui/Control.h"

#include "engine/ui/UiState.h"

void Control::Describe(TypeBuilder<Control>& type) {
    type.Field("interactable", &Control::_isInteractable)
        .Field("pressedTint", &Control::_pressedTint)
        .Field("disabledTint", &Control::_disabledTint)
        .Method("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    // Switching off during a press ends it at once; otherwise both tints would apply until the
    // finger lifted.
    if (!isInteractable) _isPressed = false;
}

void Control::OnPointerDown(const PointerEvent&) { _isPressed = _isInteractable; }

void Control::OnPointerUp(const PointerEvent&) { _isPressed = false; }

void Control::Affect(UiState& state) const {
    if (!_isInteractable) state.tint = state.tint * _disabledTint;
    if (_isPressed) state.tint = state.tint * _pressedTint;
}
