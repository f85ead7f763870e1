#pragma once

#include "presentation/screens/ScreenBase.h"

/// Carries a mission's HUD layers.
class ScreenMission : public ScreenBaseT<ScreenMission> {
public:
    static void Describe(TypeBuilder<ScreenMission>& type);

    void OnDialogueStart();
    void OnDialogueEnd();
};
