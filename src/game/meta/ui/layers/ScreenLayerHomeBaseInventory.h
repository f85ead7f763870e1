#pragma once

#include "presentation/screens/ScreenBase.h"

/// Shows how much of each resource the home base holds.
class ScreenLayerHomeBaseInventory : public ScreenBaseT<ScreenLayerHomeBaseInventory> {
public:
    static void Describe(TypeBuilder<ScreenLayerHomeBaseInventory>& type);

    void Refresh();
};
