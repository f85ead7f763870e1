#pragma once

#include "engine/ui/UiElement.h"

/// Marks its rectangle as a panel of the screen that a world canvas keeping apart does not take its place over.
class KeepClear : public UiElement {
private:
    void OnEnable() override;
    void OnDisable() override;
};
