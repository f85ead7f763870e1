#pragma once

#include "presentation/screens/ScreenBase.h"

/// The way to the settings. It hides while anyone speaks.
class ScreenLayerSettingsButton : public ScreenBaseT<ScreenLayerSettingsButton> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerSettingsButton] ";

    static void Describe(TypeBuilder<ScreenLayerSettingsButton>& type);

    void OnBtnPressed();

private:
    void OnFrame() override;

    Ref<SceneObject> _btn;
};
