#pragma once

#include "engine/ui/UiElement.h"

/// What lies outside its rectangle, on its object or below, is neither drawn nor touched. It stays upright on the
/// canvas.
class Mask : public UiElement {
public:
    static void Describe(TypeBuilder<Mask>& type);

    /// The width of the band along the sides, and along the top and bottom, in which things fade out.
    Vector2 Softness() const { return _softness; }
    void SetSoftness(Vector2 softness) { _softness = softness; }

private:
    void Affect(UiState& state) const override;

    Vector2 _softness;
};
