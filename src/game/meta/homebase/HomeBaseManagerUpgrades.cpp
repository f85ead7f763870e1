/*
 * Runs rounds of upgrade offers. CheckForUpgradableAreas fills the list for a round,
 * FocusOnNextUpgradeableArea drops the area just answered and turns the camera to the next, and
 * UpgradeArea upgrades the focused area and moves on once its cutscene is over. UpdateUpgradePanel
 * derives the panel from _focusedArea each frame, so changing that field is enough to open, switch
 * or close the offer.
 */
#include <algorithm>

#include "game/meta/CameraSwitch.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/homebase/Cutscene.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/overlays/ScreenOverlayUpgradeArea.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"

void HomeBaseManager::CheckForUpgradableAreas() {
    _upgradableAreas.clear();
    for (HomeBaseArea* area : _areas) {
        if (area && area->CanUpgrade()) _upgradableAreas.emplace_back(area);
    }
    if (auto* home = ScreenHomeBase::_pInstance()) {
        // The button stays hidden during a dialogue, even when upgrades are available.
        home->ShowUpgradeAvailableBtn(!_upgradableAreas.empty() && !DialogueHandler::_pIsAnyDialogueShowing());
    }
}

void HomeBaseManager::UpdateUpgradePanel() {
    ScreenHomeBase* home = ScreenHomeBase::_pInstance();
    ScreenOverlayUpgradeArea* offer = ScreenOverlayUpgradeArea::_pInstance();
    if (!home || !offer) return;
    if (!_focusedArea || Cutscene::_pIsAnyRunning()) return ScreenHelper::EndScreenFlow(offer);
    home->ShowUpgradeAvailableBtn(false);
    ScreenHelper::ShowScreen(offer, true);
    offer->Configure(_focusedArea);
}

HomeBaseArea* HomeBaseManager::GetNextUpgradableArea() const {
    if (_upgradableAreas.empty()) return nullptr;
    // With A, B and C in the list, a focus on B gives C and a focus on C wraps round to A. A focus
    // that is not in the list gives the front, which is the case after FocusOnNextUpgradeableArea
    // has erased it.
    auto next = std::ranges::find(_upgradableAreas, _focusedArea.Get(), &Ref<HomeBaseArea>::Get);
    if (next != _upgradableAreas.end()) ++next;
    return next == _upgradableAreas.end() ? _upgradableAreas.front() : *next;
}

void HomeBaseManager::FocusOnNextUpgradeableArea() {
    // Upgraded or declined, the focused area leaves the round, so the offers come to an end.
    std::erase(_upgradableAreas, _focusedArea.Get());
    _focusedArea = GetNextUpgradableArea();
    if (_focusedArea) return _focusedArea->Focus();
    // The round is over. Rebuilding the list lets areas that were declined but can still be
    // upgraded bring the button back.
    CheckForUpgradableAreas();
    CameraSwitch::ReturnToPlayer();
}

void HomeBaseManager::UpgradeArea() {
    // The offer can still be pressed while it slides away from the last upgrade's cutscene.
    if (!_focusedArea || Cutscene::_pIsAnyRunning()) return;
    // An earlier upgrade of this round may have spent what this one needs.
    if (!_focusedArea->CanUpgrade()) return FocusOnNextUpgradeableArea();
    // Must come before the upgrade: once the area's level has risen, its requirement would be that
    // of the next level.
    CheckForBaseLevelUp();
    _focusedArea->Upgrade([self = Ref(this)] {
        if (self) self->FocusOnNextUpgradeableArea();
    });
}

/// The base level rises with the last area of its tier, and is saved together with that area's level.
void HomeBaseManager::CheckForBaseLevelUp() const {
    const int tier = _focusedArea->GetBaseLevelRequiredForUpgrade();
    // The focused area is left out because its own level has not risen yet. If it requires base
    // level 2 and the others 3, the base level rises; one other still at 2 holds it back.
    const bool isLastOfTier = std::ranges::all_of(_areas, [&](const HomeBaseArea* area) {
        return !area || area == _focusedArea || area->GetBaseLevelRequiredForUpgrade() > tier;
    });
    if (isLastOfTier) PlayerSession::IncreaseBaseLevel();
}
