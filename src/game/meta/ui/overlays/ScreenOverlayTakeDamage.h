#pragma once

#include "presentation/screens/ScreenBase.h"

/// The flash of a hit on the player.
class ScreenOverlayTakeDamage : public ScreenBaseT<ScreenOverlayTakeDamage> {
public:
    static void Describe(TypeBuilder<ScreenOverlayTakeDamage>& type);
};
