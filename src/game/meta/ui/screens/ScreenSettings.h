#pragma once

#include "presentation/screens/ScreenBase.h"

class Slider;

/// Volumes, turning sensitivity and the way out of a mission. The game stands still meanwhile.
class ScreenSettings : public ScreenBaseT<ScreenSettings> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenSettings] ";

    static void Describe(TypeBuilder<ScreenSettings>& type);

    void OnMusicSliderChanged(float value);
    void OnSfxSliderChanged(float value);
    void OnSensitivitySliderChanged(float value);
    void OnBtnClose();
    void OnBtnQuitMission();

private:
    void OnShowScreen() override;
    void OnExitScreen() override;

    Ref<Slider> _musicSlider;
    Ref<Slider> _sfxSlider;
    Ref<Slider> _sensitivitySlider;
    Ref<SceneObject> _btnQuit;
};
