#pragma once

#include "presentation/screens/ScreenBase.h"

/// Lists every mission but the tutorial.
class ScreenMissionSelect : public ScreenBaseT<ScreenMissionSelect> {
public:
    static void Describe(TypeBuilder<ScreenMissionSelect>& type);

    void Configure();
};
