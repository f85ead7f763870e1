/*
 * Lists the home base's areas as pooled buttons and shows what the selected one needs for its next
 * upgrade. Showing the screen takes a button for each area, then presses the first in code, so
 * opening and tapping share one path. OnAreaButtonPressed marks the chosen button and passes the
 * area's data and level to ShowLevels and ShowResources. Leaving the screen gives the buttons back
 * to the pool.
 */
#include "game/meta/ui/screens/ScreenBaseUpgradeInfo.h"

#include <fmt/format.h>

#include "app/pools/PrefabPool.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/data/HomeBaseAreaData.h"
#include "game/meta/homebase/HomeBaseArea.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/layers/ScreenLayerBaseLevel.h"
#include "game/meta/ui/layers/ScreenLayerXpBar.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"
#include "game/meta/ui/slots/AreaSelectButton.h"

namespace {

// Gives "--" when the data answers that no further upgrade exists, so that the marker value itself
// is not printed as a level.
std::string RequiredLevel(int level) {
    return level == HomeBaseAreaData::kNoFurtherUpgrade ? "--" : std::to_string(level);
}

}  // namespace

void ScreenBaseUpgradeInfo::Describe(TypeBuilder<ScreenBaseUpgradeInfo>& type) {
    type.Base<ScreenBase>()
        .Field("_btnPool", &ScreenBaseUpgradeInfo::_btnPool)
        .Field("_btnRoot", &ScreenBaseUpgradeInfo::_btnRoot)
        .Field("_baseLevelText", &ScreenBaseUpgradeInfo::_baseLevelText)
        .Field("_requiredPlayerLevelText", &ScreenBaseUpgradeInfo::_requiredPlayerLevelText)
        .Field("_currentPlayerLevelText", &ScreenBaseUpgradeInfo::_currentPlayerLevelText)
        .Field("_requiredBaseLevelText", &ScreenBaseUpgradeInfo::_requiredBaseLevelText)
        .Field("_currentBaseLevelText", &ScreenBaseUpgradeInfo::_currentBaseLevelText)
        .Field("_requiredWoodText", &ScreenBaseUpgradeInfo::_requiredWoodText)
        .Field("_requiredMetalText", &ScreenBaseUpgradeInfo::_requiredMetalText)
        .Field("_requiredFuelText", &ScreenBaseUpgradeInfo::_requiredFuelText)
        .Field("_requiredMedsText", &ScreenBaseUpgradeInfo::_requiredMedsText)
        .Method("OnBtnClose", &ScreenBaseUpgradeInfo::OnBtnClose);
}

void ScreenBaseUpgradeInfo::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    // The pool is made ready once, at registration, before OnShowScreen takes buttons from it.
    if (_btnPool) _btnPool->Initialize();
}

void ScreenBaseUpgradeInfo::OnNewScreensRegistered() {
    ScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayerXpBar::_pInstance());
    AddLayer(ScreenLayerBaseLevel::_pInstance());
}

void ScreenBaseUpgradeInfo::OnShowScreen() {
    ScreenBase::OnShowScreen();
    const HomeBaseManager* manager = HomeBaseManager::_pInstance();
    if (!_btnPool || !manager) return;
    // Forgets the buttons of the last showing, which OnExitScreen has given back to the pool.
    _areaToButtonLookup.Clear();
    for (HomeBaseArea* area : manager->_pAreas()) {
        auto* button = Widgets::TakeSlot<AreaSelectButton>(_btnPool, _btnRoot);
        if (!button) continue;
        button->Configure(area);
        _areaToButtonLookup.Set(area, button);
    }
    // Comes after the loop, because the press marks buttons through the map filled there. With no
    // areas, the texts keep what they held.
    if (!manager->_pAreas().empty()) OnAreaButtonPressed(manager->_pAreas().front());
}

void ScreenBaseUpgradeInfo::OnExitScreen() {
    ScreenBase::OnExitScreen();
    if (_btnPool) _btnPool->ReturnAllToPool();
}

void ScreenBaseUpgradeInfo::OnAreaButtonPressed(HomeBaseArea* area) {
    // Runs before the check below, so an area without data is still marked as selected while the
    // texts stay as they were.
    for (const auto& [listed, button] : _areaToButtonLookup) button->ToggleOn(listed == area);
    if (!area || !area->_pData()) return;
    ShowLevels(*area->_pData(), area->_pLevel());
    ShowResources(*area->_pData(), area->_pLevel());
}

void ScreenBaseUpgradeInfo::ShowLevels(const HomeBaseAreaData& data, int level) {
    Widgets::SetText(_baseLevelText, fmt::format("LEVEL {}", level));
    // The requirements are looked up by the area's present level, not the next: an area at level 2
    // asks the data with 2.
    Widgets::SetText(_requiredPlayerLevelText,
                     "PLAYER LEVEL: " + RequiredLevel(data.GetPlayerLevelRequiredForUpgrade(level)));
    Widgets::SetText(_currentPlayerLevelText, std::to_string(PlayerSession::_pPlayerLevel()));
    Widgets::SetText(_requiredBaseLevelText,
                     "BASE LEVEL: " + RequiredLevel(data.GetBaseLevelRequiredForUpgrade(level)));
    Widgets::SetText(_currentBaseLevelText, std::to_string(PlayerSession::_pBaseLevel()));
}

/// Food has no line.
void ScreenBaseUpgradeInfo::ShowResources(const HomeBaseAreaData& data, int level) {
    // Hides the line first and brings it back only when the upgrade asks for that resource, so an
    // amount from the area selected before does not linger. A requirement of 50 wood reads "WOOD
    // x50". If a resource were listed twice, the later amount would stand, as the loop does not
    // stop at a match.
    const auto showLine = [&](Label* line, eResourceType type, std::string_view name) {
        if (!line) return;
        line->Object().SetActive(false);
        for (const auto& requirement : data.GetResourcesRequiredForUpgrade(level)) {
            if (requirement._resourceType != type) continue;
            line->Object().SetActive(true);
            line->SetText(fmt::format("{} x{}", name, requirement._amount));
        }
    };
    showLine(_requiredWoodText, eResourceType::WOOD, "WOOD");
    showLine(_requiredMetalText, eResourceType::METAL, "METAL");
    showLine(_requiredMedsText, eResourceType::MEDS, "MEDS");
    showLine(_requiredFuelText, eResourceType::FUEL, "FUEL");
}

void ScreenBaseUpgradeInfo::OnBtnClose() {
    EndFlow();
    ScreenHelper::ShowScreen(ScreenHomeBase::_pInstance(), false);
}
