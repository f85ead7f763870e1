#pragma once

#include "presentation/screens/ScreenBase.h"

/// The flash for a new player level.
class ScreenOverlayLevelUp : public ScreenBaseT<ScreenOverlayLevelUp> {
public:
    static void Describe(TypeBuilder<ScreenOverlayLevelUp>& type);

    void OnTweenComplete();
};
