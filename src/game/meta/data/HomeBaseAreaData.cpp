/*
 * Decides whether a home base area can be upgraded and spends what the upgrade costs. All queries
 * find their row through NextUpgrade, which turns the area's present level into an index, and they
 * treat a missing row as no upgrade left. Player level, base level and stock come from
 * PlayerSession, so this asset holds only the requirements.
 */
#include "game/meta/data/HomeBaseAreaData.h"

#include <algorithm>

#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/layers/ScreenLayerHomeBaseInventory.h"

namespace {

// Holding exactly the amount is enough: 50 in stock covers a cost of 50.
bool IsAffordable(const HomeBaseAreaData::UpgradeResourceRequirement& cost) {
    return PlayerSession::GetInventoryResourceAmount(cost._resourceType) >= cost._amount;
}

}  // namespace

void HomeBaseAreaData::UpgradeResourceRequirement::Describe(TypeBuilder<UpgradeResourceRequirement>& type) {
    type.Field("_resourceType", &UpgradeResourceRequirement::_resourceType)
        .Field("_amount", &UpgradeResourceRequirement::_amount);
}

void HomeBaseAreaData::UpgradeData::Describe(TypeBuilder<UpgradeData>& type) {
    type.Field("_playerLevel", &UpgradeData::_playerLevel)
        .Field("_baseLevel", &UpgradeData::_baseLevel)
        .Field("_resourceRequirements", &UpgradeData::_resourceRequirements);
}

void HomeBaseAreaData::Describe(TypeBuilder<HomeBaseAreaData>& type) {
    type.Base<ScriptableObjectWithId>()
        .Field("_areaType", &HomeBaseAreaData::_areaType)
        .Field("_name", &HomeBaseAreaData::_name)
        .Field("_focusOrder", &HomeBaseAreaData::_focusOrder)
        .Field("_upgradeData", &HomeBaseAreaData::_upgradeData);
}

// Levels count from 1 and rows from 0, so row 0 is the upgrade out of level 1. With three rows,
// levels 1 to 3 have an upgrade, while 0 and 4 give null.
const HomeBaseAreaData::UpgradeData* HomeBaseAreaData::NextUpgrade(int level) const {
    return level >= 1 && level <= std::ssize(_upgradeData) ? &_upgradeData[level - 1] : nullptr;
}

bool HomeBaseAreaData::CanUpgrade(int level) const {
    const UpgradeData* upgrade = NextUpgrade(level);
    return upgrade && PlayerSession::_pPlayerLevel() >= upgrade->_playerLevel &&
           PlayerSession::_pBaseLevel() >= upgrade->_baseLevel &&
           std::ranges::all_of(upgrade->_resourceRequirements, IsAffordable);
}

// Takes the same level as CanUpgrade, the one before the upgrade. Passing the raised level would
// charge the following row instead.
void HomeBaseAreaData::OnAreaUpgraded(int level) const {
    for (const UpgradeResourceRequirement& cost : GetResourcesRequiredForUpgrade(level)) {
        if (IsAffordable(cost)) PlayerSession::RemoveInventoryResourceItem(cost._resourceType, cost._amount);
    }
    // Refreshed after the spending, so that an open inventory layer redraws with the reduced
    // stock.
    if (auto* layer = ScreenLayerHomeBaseInventory::_pInstance()) layer->Refresh();
}

int HomeBaseAreaData::GetBaseLevelRequiredForUpgrade(int level) const {
    const UpgradeData* upgrade = NextUpgrade(level);
    return upgrade ? upgrade->_baseLevel : kNoFurtherUpgrade;
}

int HomeBaseAreaData::GetPlayerLevelRequiredForUpgrade(int level) const {
    const UpgradeData* upgrade = NextUpgrade(level);
    return upgrade ? upgrade->_playerLevel : kNoFurtherUpgrade;
}

// The span views the row's own vector and must not outlive it. It is empty both when no upgrade is
// left and when the upgrade costs nothing.
std::span<const HomeBaseAreaData::UpgradeResourceRequirement> HomeBaseAreaData::GetResourcesRequiredForUpgrade(
    int level) const {
    const UpgradeData* upgrade = NextUpgrade(level);
    if (!upgrade) return {};
    return upgrade->_resourceRequirements;
}
