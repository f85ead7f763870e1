#pragma once

#include "presentation/screens/ScreenBase.h"

/// Carries a mission's HUD layers. The mission controller adds the task list.
class ScreenMission : public ScreenBaseT<ScreenMission> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenMission] ";

    static void Describe(TypeBuilder<ScreenMission>& type);

    void OnNewScreensRegistered() override;

    void OnDialogueStart();
    void OnDialogueEnd();

private:
    void OnShowScreen() override;
};
