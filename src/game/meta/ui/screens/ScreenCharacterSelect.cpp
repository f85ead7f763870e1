/*
 * Passes button presses on to CharacterSelectManager and keeps no choice of its own. Select and
 * back give a haptic and end the flow before they call the manager, while left and right leave the
 * screen up for more browsing.
 */
#include "game/meta/ui/screens/ScreenCharacterSelect.h"

#include "game/meta/homebase/CharacterSelectManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/Widgets.h"
#include "presentation/haptics/HapticManager.h"

void ScreenCharacterSelect::Describe(TypeBuilder<ScreenCharacterSelect>& type) {
    type.Base<ScreenBase>()
        .Field("_backBtn", &ScreenCharacterSelect::_backBtn)
        .Method("OnBtnSelect", &ScreenCharacterSelect::OnBtnSelect)
        .Method("OnBtnRight", &ScreenCharacterSelect::OnBtnRight)
        .Method("OnBtnLeft", &ScreenCharacterSelect::OnBtnLeft)
        .Method("OnBtnBack", &ScreenCharacterSelect::OnBtnBack);
}

void ScreenCharacterSelect::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Hides the way back until a character has been selected, so a new player has to pick one
    // first.
    Widgets::Show(_backBtn, PlayerSession::_pHasSelectedCharacter());
}

void ScreenCharacterSelect::OnBtnSelect() {
    HapticManager::DoHaptic(HapticManager::eHapticType::SELECTION);
    EndFlow();
    if (auto* manager = CharacterSelectManager::_pInstance()) manager->OnCharacterSelected();
}

void ScreenCharacterSelect::OnBtnRight() {
    if (auto* manager = CharacterSelectManager::_pInstance()) manager->OnCharacterSelectRightPressed();
}

void ScreenCharacterSelect::OnBtnLeft() {
    if (auto* manager = CharacterSelectManager::_pInstance()) manager->OnCharacterSelectLeftPressed();
}

void ScreenCharacterSelect::OnBtnBack() {
    HapticManager::DoHaptic(HapticManager::eHapticType::SELECTION);
    // The flow ends even when there is no manager to load the front end; the same goes for
    // OnBtnSelect.
    EndFlow();
    if (auto* manager = CharacterSelectManager::_pInstance()) manager->LoadFrontEnd();
}
