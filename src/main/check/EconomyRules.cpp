/*
 * Works out whether the base can be upgraded with what missions give. For each pool, CheckEconomy
 * gathers the replayable missions, tests that the first of them pays for some area's first
 * upgrade, and then that every upgrade's level and resources can be had at all. XP is turned into
 * levels by the same GameData throughout.
 */
#include "main/check/Rules.h"

#include <algorithm>

#include "game/meta/data/GameData.h"
#include "game/meta/data/HomeBaseAreaData.h"
#include "game/missions/MissionPool.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"
#include "main/check/Targets.h"

namespace {

using Upgrade = HomeBaseAreaData::UpgradeData;

/// Those that mission select offers, as often as one likes.
std::vector<const Mission*> Replayable(const MissionPool& pool) {
    // Keeps the pool's order, which matters because CheckEconomy treats the first element as the
    // first mission played.
    std::vector<const Mission*> missions;
    for (const Mission* mission : pool._pMissions()) {
        if (mission && !mission->_pIsFtue() && !mission->_pIsLocked()) missions.push_back(mission);
    }
    return missions;
}

// Each _requiredXp is the price of one step, not a running total, so it is deducted before the
// next row. If level 2 needs 100 and level 3 needs 150, then 249 XP gives level 2 and 250 gives
// level 3.
int LevelWith(const GameData& data, int xp) {
    int level = 1;
    for (const GameData::PlayerLevel& row : data._pPlayerLevels()) {
        // A row out of turn, such as level 4 after level 2, ends the climb.
        if (row._level != level + 1 || xp < row._requiredXp) break;
        xp -= row._requiredXp;
        level = row._level;
    }
    return level;
}

/// What nobody completes the mission without.
int LeastHaul(const Mission& mission, eResourceType resource) {
    // Takes the largest matching objective rather than the sum: 20 and 30 of a resource count as
    // 30.
    int haul = 0;
    for (const Mission::MissionStep& step : mission._pMissionSteps()) {
        for (const Targets::Objective& objective : step._objectives) {
            if (objective._type != eMissionType::GATHER_RESOURCES) continue;
            if (objective._resources._resourceType == resource) haul = std::max(haul, objective._resources._amount);
        }
    }
    return haul;
}

void CheckFirstUpgrade(Inspection& inspection, const GameData& data, const Mission& first, const Mission* tutorial) {
    // XP from the tutorial counts as well, but the resources must come from the first mission
    // alone.
    const int level = LevelWith(data, first._pXpCompleteBonus() + (tutorial ? tutorial->_pXpCompleteBonus() : 0));
    const auto isCovered = [&](const auto& cost) { return cost._amount <= LeastHaul(first, cost._resourceType); };
    const auto canBegin = [&](const HomeBaseAreaData* area) {
        const auto& rows = area->_pUpgradeData();
        // An upgrade without resource requirements is covered, since all_of holds for an empty
        // list.
        return !rows.empty() && rows[0]._playerLevel <= level &&
               std::ranges::all_of(rows[0]._resourceRequirements, isCovered);
    };
    inspection.Expect(std::ranges::any_of(inspection.Assets<HomeBaseAreaData>(), canBegin), first,
                      "the first mission pays for no upgrade");
}

void CheckUpgrade(Inspection& inspection, const GameData& data, const std::vector<const Mission*>& missions,
                  const HomeBaseAreaData& area, const Upgrade& upgrade) {
    const bool earnsXp = std::ranges::any_of(missions, &Mission::_pXpCompleteBonus);
    // Missions can be repeated, so any XP bonus at all leads in time to the highest level in the
    // table. Without one, only levels that cost no XP remain.
    const int topLevel = LevelWith(data, earnsXp ? std::numeric_limits<int>::max() : 0);
    inspection.Expect(upgrade._playerLevel <= topLevel, area, "needs player level {}, and the highest is {}",
                      upgrade._playerLevel, topLevel);
    for (const auto& cost : upgrade._resourceRequirements) {
        const auto yields = [&](const Mission* mission) {
            const Scene* scene = inspection.FindScene(mission->_pScene());
            // Asks only whether the resource is present, not how much. A mission whose scene was
            // not loaded yields nothing.
            return scene && !Targets::Holding(cost._resourceType, *scene).empty();
        };
        inspection.Expect(std::ranges::any_of(missions, yields), area, "costs {}, which no mission yields",
                          EnumName(cost._resourceType));
    }
}

/// An area with fewer upgrades than the rest would hold the base level back.
void CheckAreas(Inspection& inspection, const GameData& data, const std::vector<const Mission*>& missions) {
    const std::vector areas = inspection.Assets<HomeBaseAreaData>();
    // The longest table sets the number for all: with 3, 3 and 2 upgrades, the last area is
    // reported.
    size_t tiers = 0;
    for (const HomeBaseAreaData* area : areas) tiers = std::max(tiers, area->_pUpgradeData().size());
    for (const HomeBaseAreaData* area : areas) {
        inspection.Expect(area->_pUpgradeData().size() == tiers, *area, "needs {} upgrades, as others have", tiers);
        for (const Upgrade& upgrade : area->_pUpgradeData()) CheckUpgrade(inspection, data, missions, *area, upgrade);
    }
}

}  // namespace

void Rules::CheckEconomy(Inspection& inspection) {
    const auto& data = Content::Load<GameData>("data/GameData");
    for (const MissionPool* pool : inspection.Assets<MissionPool>()) {
        const std::vector missions = Replayable(*pool);
        // The first mission is read below without another test, so an empty pool must be left
        // here.
        if (!inspection.Expect(!missions.empty(), *pool, "offers no mission")) continue;
        CheckFirstUpgrade(inspection, data, *missions[0], pool->FindFtueMission());
        CheckAreas(inspection, data, missions);
    }
}
