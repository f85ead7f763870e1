#pragma once

#include "presentation/screens/ScreenBase.h"

class HomeBaseArea;

/// Offers one area's upgrade. The home-base manager shows and ends it.
class ScreenOverlayUpgradeArea : public ScreenBaseT<ScreenOverlayUpgradeArea> {
public:
    static void Describe(TypeBuilder<ScreenOverlayUpgradeArea>& type);

    void Configure(HomeBaseArea* area);
};
