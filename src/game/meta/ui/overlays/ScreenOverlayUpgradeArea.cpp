/*
 * Fills the offer's texts from an area and passes the answer to HomeBaseManager: yes asks for the
 * upgrade, no for the next area. Neither call names the area, so the manager must itself know
 * which one is on offer.
 */
#include "game/meta/ui/overlays/ScreenOverlayUpgradeArea.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/meta/homebase/HomeBaseArea.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/ui/Widgets.h"

void ScreenOverlayUpgradeArea::Describe(TypeBuilder<ScreenOverlayUpgradeArea>& type) {
    type.Base<ScreenBase>()
        .Field("_areaNameText", &ScreenOverlayUpgradeArea::_areaNameText)
        .Field("_levelText", &ScreenOverlayUpgradeArea::_levelText)
        .Method("OnBtnYes", &ScreenOverlayUpgradeArea::OnBtnYes)
        .Method("OnBtnNo", &ScreenOverlayUpgradeArea::OnBtnNo);
}

void ScreenOverlayUpgradeArea::Configure(HomeBaseArea* area) {
    // Null leaves the texts as they were.
    if (!area) return;
    Widgets::SetText(_areaNameText, Text::ToUpper(area->_pName()) + "?");
    // Names the level to be reached: an area at level 2 reads "LEVEL 3 UPGRADE".
    Widgets::SetText(_levelText, fmt::format("LEVEL {} UPGRADE", area->_pLevel() + 1));
}

void ScreenOverlayUpgradeArea::OnBtnYes() {
    if (auto* manager = HomeBaseManager::_pInstance()) manager->UpgradeArea();
}

void ScreenOverlayUpgradeArea::OnBtnNo() {
    if (auto* manager = HomeBaseManager::_pInstance()) manager->FocusOnNextUpgradeableArea();
}
