/*
 * Stops game time while the question is shown and sets it running on exit. Quitting goes to the
 * mission controller, cancelling to the settings.
 */
#include "game/meta/ui/screens/ScreenQuitMissionConfirm.h"

#include "engine/core/Time.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/screens/ScreenSettings.h"
#include "game/missions/MissionController.h"

void ScreenQuitMissionConfirm::Describe(TypeBuilder<ScreenQuitMissionConfirm>& type) {
    type.Base<ScreenBase>()
        .Method("OnBtnQuit", &ScreenQuitMissionConfirm::OnBtnQuit)
        .Method("OnBtnCancel", &ScreenQuitMissionConfirm::OnBtnCancel);
}

void ScreenQuitMissionConfirm::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Time::SetScale(0);
}

void ScreenQuitMissionConfirm::OnExitScreen() {
    ScreenBase::OnExitScreen();
    Time::SetScale(1);
}

void ScreenQuitMissionConfirm::OnBtnQuit() {
    EndFlow();
    MissionController::QuitMission();
}

void ScreenQuitMissionConfirm::OnBtnCancel() {
    // This screen's exit sets the time scale to 1 and the settings set it to 0 on showing, so the
    // exit has to come first.
    EndFlow();
    ScreenHelper::ShowScreen(ScreenSettings::_pInstance(), false);
}
