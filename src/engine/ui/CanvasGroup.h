#pragma once

#include "engine/ui/UiElement.h"

/// Fades its object and all below it together.
class CanvasGroup : public UiElement {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// When off, fingers pass through the whole group.
    bool IsTouchable() const { return _isTouchable; }
    void SetTouchable(bool isTouchable) { _isTouchable = isTouchable; }

private:
    void Affect(UiState& state) const override;

    float _alpha = 1;
    bool _isTouchable = true;
};
