#pragma once

#include "presentation/screens/ScreenBase.h"

/// Carries the home base's HUD layers and upgrade buttons.
class ScreenHomeBase : public ScreenBaseT<ScreenHomeBase> {
public:
    static void Describe(TypeBuilder<ScreenHomeBase>& type);

    void OnDialogueStart();
    void OnDialogueEnd();
    void ShowUpgradeAvailableBtn(bool isShown);
};
