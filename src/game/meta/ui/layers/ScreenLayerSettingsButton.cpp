/*
 * Registers the button and its press handler by name, and opens the settings screen on a press.
 * The button's visibility is set anew each frame, so it returns without any call once no dialogue
 * is showing.
 */
#include "game/meta/ui/layers/ScreenLayerSettingsButton.h"

#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/screens/ScreenSettings.h"

void ScreenLayerSettingsButton::Describe(TypeBuilder<ScreenLayerSettingsButton>& type) {
    type.Base<ScreenBase>()
        .Field("_btn", &ScreenLayerSettingsButton::_btn)
        .Method("OnBtnPressed", &ScreenLayerSettingsButton::OnBtnPressed);
}

void ScreenLayerSettingsButton::OnFrame() {
    ScreenBase::OnFrame();
    Widgets::Show(_btn, !DialogueHandler::_pIsAnyDialogueShowing());
}

void ScreenLayerSettingsButton::OnBtnPressed() { ScreenHelper::ShowScreen(ScreenSettings::_pInstance(), false); }
