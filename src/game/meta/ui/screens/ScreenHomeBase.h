#pragma once

#include "presentation/screens/ScreenBase.h"

/// Carries the home base's HUD layers and upgrade buttons.
class ScreenHomeBase : public ScreenBaseT<ScreenHomeBase> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenHomeBase] ";

    static void Describe(TypeBuilder<ScreenHomeBase>& type);

    void OnNewScreensRegistered() override;

    void OnDialogueStart();
    /// Leaves the upgrade button to the home-base manager's next check.
    void OnDialogueEnd();
    void ShowUpgradeAvailableBtn(bool isShown);

    void OnBtnUpgradeAvailable();
    void OnBtnUpgradeInfo();

private:
    void OnShowScreen() override;

    Ref<SceneObject> _btnUpgradeAvailable;
};
