#pragma once

#include "presentation/screens/ScreenBase.h"

/// The flash of a hit on the player.
class ScreenOverlayTakeDamage : public ScreenBaseT<ScreenOverlayTakeDamage> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenOverlayTakeDamage] ";

    static void Describe(TypeBuilder<ScreenOverlayTakeDamage>& type);

    void OnTweenComplete();
};
