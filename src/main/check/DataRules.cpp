/*
 * Holds the game's data assets to completeness and order: a row for each kind the enums name, a
 * time bonus table that ascends, and base levels that rise by one with each upgrade. CheckData
 * hands every loaded asset to the checks, which keep no state and report through the Inspection,
 * so one bad row does not hide the next.
 */
#include "main/check/Rules.h"

#include <algorithm>

#include "game/characters/GlobalDefines.h"
#include "game/meta/data/GameData.h"
#include "game/meta/data/HomeBaseAreaData.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"

namespace {

void CheckRows(Inspection& inspection, const GameData& data) {
    // The kinds come from the enum's type info, so a new enumerator needs a row too.
    for (const Enumerator& kind : TypeOf<eZombieType>().enumerators) {
        inspection.Expect(std::ranges::count(data._pZombieBonus(), static_cast<eZombieType>(kind.value),
                                             &GameData::ZombieXpBonus::_zombieType) > 0,
                          data, "_zombieBonus has no row for {}", kind.name);
    }
    // Relies on the resource values running from 0 without gaps; NUM_TYPES itself is the end, not
    // a resource.
    for (int resource = 0; resource < static_cast<int>(eResourceType::NUM_TYPES); ++resource) {
        inspection.Expect(data.GetInventoryItemByResourceType(eResourceType{resource}), data,
                          "_inventoryItems has no item for {}", EnumName(eResourceType{resource}));
    }
    for (int look = 0; look < GlobalDefines::NUM_SKINS; ++look) {
        const GameData::Character* row = data.TryGetCharacter(eCharacterType{look});
        inspection.Expect(row && row->_avatar, data, "_characters has no row with an _avatar for {}",
                          EnumName(eCharacterType{look}));
    }
}

void CheckTimeBonus(Inspection& inspection, const GameData& data) {
    const auto& rows = data._pMissionTimeBonus();
    const bool ascends = std::ranges::is_sorted(rows, {}, &GameData::MissionTimeBonus::_timeSecs);
    // Emptiness is tested before rows[0] is read. Equal times pass: 0, 60, 60 is accepted, while
    // 30, 60 fails for its start.
    inspection.Expect(!rows.empty() && rows[0]._timeSecs == 0 && ascends, data,
                      "_missionTimeBonus must ascend from 0 seconds");
}

/// The base level rises when the last area of a tier is upgraded.
void CheckUpgrades(Inspection& inspection, const HomeBaseAreaData& area) {
    // Counts rows from 1, so the third row must have a _baseLevel of 3.
    int level = 0;
    for (const HomeBaseAreaData::UpgradeData& row : area._pUpgradeData()) {
        ++level;
        inspection.Expect(row._baseLevel == level, area, "upgrade {0} must need base level {0}", level);
        for (const auto& cost : row._resourceRequirements) {
            inspection.Expect(cost._resourceType != eResourceType::FOOD, area,
                              "upgrade {} costs food, which the info screen cannot show", level);
        }
    }
}

}  // namespace

void Rules::CheckData(Inspection& inspection) {
    for (const GameData* data : inspection.Assets<GameData>()) {
        CheckRows(inspection, *data);
        CheckTimeBonus(inspection, *data);
    }
    for (const HomeBaseAreaData* area : inspection.Assets<HomeBaseAreaData>()) CheckUpgrades(inspection, *area);
}
