#pragma once

#include "presentation/screens/ScreenBase.h"

class ProjectButton;

/// A button to hold for a repair. No screen carries it, and a press is only felt.
class ScreenLayerInteractButton : public ScreenBaseT<ScreenLayerInteractButton> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerInteractButton] ";

    static void Describe(TypeBuilder<ScreenLayerInteractButton>& type);

    void PulseBtn();
    void OnBtnDown();
    void OnBtnUp() {}

private:
    void OnShowScreen() override;

    Ref<ProjectButton> _btn;
    Ref<SceneObject> _repairIcon;
};
