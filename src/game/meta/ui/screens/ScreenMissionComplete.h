#pragma once

#include "presentation/screens/ScreenBase.h"

class Label;

/// Shows the XP that a mission earned; its button leads home.
class ScreenMissionComplete : public ScreenBaseT<ScreenMissionComplete> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenMissionComplete] ";

    static void Describe(TypeBuilder<ScreenMissionComplete>& type);

    void Configure(int missionBonus, int timeBonus);
    void OnBtnContinue();

private:
    Ref<Label> _missionXpText;
    Ref<Label> _timeXpText;
};
