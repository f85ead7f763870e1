/*
 * Attaches a mission's HUD layers to its screen, and takes the joystick and the position markers
 * off while a dialogue runs. Each showing configures the team layer and then takes the same step
 * as the end of a dialogue, so both layers are back.
 */
#include "game/meta/ui/screens/ScreenMission.h"

#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/layers/ScreenLayerAmmo.h"
#include "game/meta/ui/layers/ScreenLayerHealthBar.h"
#include "game/meta/ui/layers/ScreenLayerJoystick.h"
#include "game/meta/ui/layers/ScreenLayerMissionInventory.h"
#include "game/meta/ui/layers/ScreenLayerMissionTeam.h"
#include "game/meta/ui/layers/ScreenLayerPositionMarkers.h"
#include "game/meta/ui/layers/ScreenLayerSettingsButton.h"
#include "game/meta/ui/layers/ScreenLayerTimeOfDay.h"
#include "game/meta/ui/layers/ScreenLayerXpBar.h"

void ScreenMission::Describe(TypeBuilder<ScreenMission>& type) { type.Base<ScreenBase>(); }

void ScreenMission::OnNewScreensRegistered() {
    ScreenBase::OnNewScreensRegistered();
    ScreenHelper::AddLayerToScreen(this, ScreenLayerJoystick::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerAmmo::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerHealthBar::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerPositionMarkers::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerMissionTeam::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerTimeOfDay::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerMissionInventory::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerXpBar::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerSettingsButton::_pInstance());
}

// The other seven layers stay on. What is removed here has to match what OnDialogueEnd adds, or a
// layer stays off after the dialogue.
void ScreenMission::OnDialogueStart() {
    ScreenHelper::RemoveLayerFromScreen(this, ScreenLayerJoystick::_pInstance());
    ScreenHelper::RemoveLayerFromScreen(this, ScreenLayerPositionMarkers::_pInstance());
}

// On a first showing both layers are already attached by OnNewScreensRegistered, so adding them
// again has to be harmless.
void ScreenMission::OnDialogueEnd() {
    ScreenHelper::AddLayerToScreen(this, ScreenLayerJoystick::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerPositionMarkers::_pInstance());
}

void ScreenMission::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Runs on each showing, so also when the settings screen closes and leads back here, not just
    // at a mission's start.
    if (auto* team = ScreenLayerMissionTeam::_pInstance()) team->Configure();
    // A dialogue that outlasted the screen's last showing never told it of its end.
    OnDialogueEnd();
}
