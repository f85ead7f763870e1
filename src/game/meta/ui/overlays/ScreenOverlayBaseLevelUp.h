#pragma once

#include "presentation/screens/ScreenBase.h"

/// The flash for a new base level.
class ScreenOverlayBaseLevelUp : public ScreenBaseT<ScreenOverlayBaseLevelUp> {
public:
    static void Describe(TypeBuilder<ScreenOverlayBaseLevelUp>& type);

    void OnTweenComplete();
};
