#pragma once

#include "presentation/screens/ScreenBase.h"

/// Asks before a mission is given up. The game stands still meanwhile.
class ScreenQuitMissionConfirm : public ScreenBaseT<ScreenQuitMissionConfirm> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenQuitMissionConfirm] ";

    static void Describe(TypeBuilder<ScreenQuitMissionConfirm>& type);

    void OnBtnQuit();
    void OnBtnCancel();

private:
    void OnShowScreen() override;
    void OnExitScreen() override;
};
