#pragma once

#include "presentation/screens/ScreenBase.h"

/// Shows the home base's level.
class ScreenLayerBaseLevel : public ScreenBaseT<ScreenLayerBaseLevel> {
public:
    static void Describe(TypeBuilder<ScreenLayerBaseLevel>& type);

    void SetLevelText(int level);
};
