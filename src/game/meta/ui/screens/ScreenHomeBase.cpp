/*
 * Attaches the home base's HUD layers to its screen, takes two of them off while a dialogue runs,
 * and answers the upgrade buttons. Each showing also goes through OnDialogueEnd, so the joystick
 * and inventory layers are back whatever the last dialogue left behind. The upgrade button is not
 * part of that: OnDialogueStart hides it and OnDialogueEnd does not bring it back.
 */
#include "game/meta/ui/screens/ScreenHomeBase.h"

#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/layers/ScreenLayerBaseLevel.h"
#include "game/meta/ui/layers/ScreenLayerHealthBar.h"
#include "game/meta/ui/layers/ScreenLayerHomeBaseInventory.h"
#include "game/meta/ui/layers/ScreenLayerHomeBaseSurvivors.h"
#include "game/meta/ui/layers/ScreenLayerJoystick.h"
#include "game/meta/ui/layers/ScreenLayerSettingsButton.h"
#include "game/meta/ui/layers/ScreenLayerXpBar.h"
#include "game/meta/ui/screens/ScreenBaseUpgradeInfo.h"

void ScreenHomeBase::Describe(TypeBuilder<ScreenHomeBase>& type) {
    type.Base<ScreenBase>()
        .Field("_btnUpgradeAvailable", &ScreenHomeBase::_btnUpgradeAvailable)
        .Method("OnBtnUpgradeAvailable", &ScreenHomeBase::OnBtnUpgradeAvailable)
        .Method("OnBtnUpgradeInfo", &ScreenHomeBase::OnBtnUpgradeInfo);
}

void ScreenHomeBase::OnNewScreensRegistered() {
    ScreenBase::OnNewScreensRegistered();
    ScreenHelper::AddLayerToScreen(this, ScreenLayerJoystick::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerXpBar::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerHealthBar::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerSettingsButton::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerHomeBaseInventory::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerHomeBaseSurvivors::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerBaseLevel::_pInstance());
}

// The XP, health, settings, survivors and base level layers stay on during a dialogue. A layer
// removed here has to be added again in OnDialogueEnd, or it stays off once the dialogue is over.
void ScreenHomeBase::OnDialogueStart() {
    ScreenHelper::RemoveLayerFromScreen(this, ScreenLayerJoystick::_pInstance());
    ScreenHelper::RemoveLayerFromScreen(this, ScreenLayerHomeBaseInventory::_pInstance());
    ShowUpgradeAvailableBtn(false);
}

// OnShowScreen calls this too, when both layers may still be attached from OnNewScreensRegistered,
// so adding a layer that the screen already holds has to be harmless.
void ScreenHomeBase::OnDialogueEnd() {
    ScreenHelper::AddLayerToScreen(this, ScreenLayerJoystick::_pInstance());
    ScreenHelper::AddLayerToScreen(this, ScreenLayerHomeBaseInventory::_pInstance());
}

void ScreenHomeBase::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // A dialogue that outlasted the screen's last showing never told it of its end.
    OnDialogueEnd();
}

void ScreenHomeBase::ShowUpgradeAvailableBtn(bool isShown) { Widgets::Show(_btnUpgradeAvailable, isShown); }

void ScreenHomeBase::OnBtnUpgradeAvailable() {
    // Without a home-base manager the press does nothing.
    if (auto* manager = HomeBaseManager::_pInstance()) manager->FocusOnNextUpgradeableArea();
}

void ScreenHomeBase::OnBtnUpgradeInfo() {
    EndFlow();
    ScreenHelper::ShowScreen(ScreenBaseUpgradeInfo::_pInstance(), false);
}
