#pragma once

#include "presentation/screens/ScreenBase.h"

class Label;
class ProjectButton;

/// The buttons for throwing an explosive. No screen carries it, and nothing is thrown.
class ScreenLayerExplosiveButton : public ScreenBaseT<ScreenLayerExplosiveButton> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerExplosiveButton] ";

    static void Describe(TypeBuilder<ScreenLayerExplosiveButton>& type);

    void OnBtnActivate() {}
    void OnBtnCancel();

private:
    void OnShowScreen() override;

    Ref<ProjectButton> _activateBtn;
    Ref<ProjectButton> _cancelBtn;
    Ref<Label> _explosiveAmountText;
    Ref<SceneObject> _iconExplosive;
    Ref<SceneObject> _iconThrow;
};
