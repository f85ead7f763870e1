#pragma once

#include "engine/ui/UiElement.h"

/// Anchors its rectangle, whose parent fills the screen, to the part that no notch or rounded corner covers.
class SafeArea : public UiElement {
private:
    void OnEnable() override { Arrange(); }
    void Arrange() override;
};
