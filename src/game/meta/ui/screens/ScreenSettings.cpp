/*
 * Stops game time while the settings are open, loads the sliders with the current values, and
 * sends each change straight on to the sound facade or the player session. No value is held here,
 * so closing has nothing to apply or undo. Closing leads back to the mission or the home base,
 * while quitting a mission goes through the confirm screen first.
 */
#include "game/meta/ui/screens/ScreenSettings.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"
#include "game/meta/ui/screens/ScreenMission.h"
#include "game/meta/ui/screens/ScreenQuitMissionConfirm.h"
#include "game/missions/MissionController.h"
#include "presentation/audio/SoundFacade.h"

namespace {

using Channel = SoundFacade::eVolumeChannels;

// Sets the slider silently, so that showing a stored level does not come back as a change made by
// the player. Without a slider or a sound facade it does nothing.
void ShowVolume(Slider* slider, Channel channel) {
    if (slider && SoundFacade::_pExists()) slider->SetValueSilently(SoundFacade::GetVolumeLevel(channel));
}

}  // namespace

void ScreenSettings::Describe(TypeBuilder<ScreenSettings>& type) {
    type.Base<ScreenBase>()
        .Field("_musicSlider", &ScreenSettings::_musicSlider)
        .Field("_sfxSlider", &ScreenSettings::_sfxSlider)
        .Field("_sensitivitySlider", &ScreenSettings::_sensitivitySlider)
        .Field("_btnQuit", &ScreenSettings::_btnQuit)
        .Method("OnMusicSliderChanged", &ScreenSettings::OnMusicSliderChanged)
        .Method("OnSfxSliderChanged", &ScreenSettings::OnSfxSliderChanged)
        .Method("OnSensitivitySliderChanged", &ScreenSettings::OnSensitivitySliderChanged)
        .Method("OnBtnClose", &ScreenSettings::OnBtnClose)
        .Method("OnBtnQuitMission", &ScreenSettings::OnBtnQuitMission);
}

void ScreenSettings::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Time::SetScale(0);
    ShowVolume(_musicSlider, Channel::MUSIC_MASTER);
    ShowVolume(_sfxSlider, Channel::SFX_MASTER);
    if (_sensitivitySlider) _sensitivitySlider->SetValueSilently(PlayerSession::_pRotationSensitivity());
    // The quit button needs a running mission, and stays hidden while the tutorial is active.
    Widgets::Show(_btnQuit, MissionController::_pIsMissionActive() && !FtueController::_pIsFtueActive());
}

void ScreenSettings::OnExitScreen() {
    ScreenBase::OnExitScreen();
    Time::SetScale(1);
}

void ScreenSettings::OnMusicSliderChanged(float value) { SoundFacade::SetVolumeLevel(Channel::MUSIC_MASTER, value); }

void ScreenSettings::OnSfxSliderChanged(float value) { SoundFacade::SetVolumeLevel(Channel::SFX_MASTER, value); }

void ScreenSettings::OnSensitivitySliderChanged(float value) { PlayerSession::SetRotationSensitivity(value); }

void ScreenSettings::OnBtnClose() {
    EndFlow();
    // The mission is tested first, so it wins even if a home-base manager exists. With neither,
    // the flow ends and no screen is opened from here.
    if (MissionController::_pIsMissionActive()) {
        ScreenHelper::ShowScreen(ScreenMission::_pInstance(), false);
    } else if (HomeBaseManager::_pInstance()) {
        ScreenHelper::ShowScreen(ScreenHomeBase::_pInstance(), false);
    }
}

void ScreenSettings::OnBtnQuitMission() {
    // This screen's exit sets the time scale to 1 and the confirm screen sets it to 0 on showing.
    // In the other order the game would run behind the question.
    EndFlow();
    ScreenHelper::ShowScreen(ScreenQuitMissionConfirm::_pInstance(), false);
}
