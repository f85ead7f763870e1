#pragma once

#include "presentation/screens/ScreenBase.h"

/// Tells the player of their death; its button quits the mission.
class ScreenDead : public ScreenBaseT<ScreenDead> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenDead] ";

    static void Describe(TypeBuilder<ScreenDead>& type);

    void OnBtnContinue();

private:
    void OnShowScreen() override;
};
