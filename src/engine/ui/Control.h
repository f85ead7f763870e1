#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiElement.h"

/// Something that a finger works. It shades all that is drawn on and below its object while pressed or switched off.
class Control : public UiElement, public IPressHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// When off it still keeps fingers from what lies behind it.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { _isPressed = false; }

    Color _pressedTint{0.8f, 0.8f, 0.8f};
    Color _disabledTint{0.6f, 0.6f, 0.6f};

private:
    void Affect(UiState& state) const override;

    bool _isInteractable = true;
    bool _isPressed = false;
};
