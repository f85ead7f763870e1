#pragma once

#include "presentation/screens/ScreenBase.h"

/// Shows the XP that a mission earned; its button leads home.
class ScreenMissionComplete : public ScreenBaseT<ScreenMissionComplete> {
public:
    static void Describe(TypeBuilder<ScreenMissionComplete>& type);

    void Configure(int missionBonus, int timeBonus);
};
