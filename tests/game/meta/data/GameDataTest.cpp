/*
 * Checks the shipped data for gaps, by running over the enums and over the loaded areas inside a
 * launch. A new look, resource type, zombie kind or area needs its data as well, and a new zombie
 * kind or area also a new count here.
 */
#include "game/meta/data/GameData.h"

#include <set>

#include "engine/content/Content.h"
#include "game/ProgressFixture.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/data/HomeBaseAreaData.h"

namespace {

using ShippedData = ProgressFixture;

TEST_F(ShippedData, HasARowForEveryLookResourceAndZombieKind) {
    Launch([] {
        const auto& data = Content::Load<GameData>("data/GameData");
        for (int look = 0; look < GlobalDefines::NUM_SKINS; ++look) {
            EXPECT_TRUE(data.TryGetCharacter(static_cast<eCharacterType>(look))) << look;
        }
        // NUM_TYPES is the end of the range and not a resource itself, so the loop stops before
        // it.
        for (int kind = 0; kind < static_cast<int>(eResourceType::NUM_TYPES); ++kind) {
            EXPECT_TRUE(data.GetInventoryItemByResourceType(static_cast<eResourceType>(kind))) << kind;
        }
        // A set, so two rows for one zombie type count once and cannot hide a missing type.
        std::set<eZombieType> kinds;
        for (const GameData::ZombieXpBonus& row : data._pZombieBonus()) kinds.insert(row._zombieType);
        EXPECT_EQ(kinds.size(), 4u);
    });
}

TEST_F(ShippedData, EveryAreaClimbsThroughTheBaseLevelsWithoutCostingFood) {
    Launch([] {
        std::set<eHomeBaseAreaType> kinds;
        for (const HomeBaseAreaData* area : Content::LoadAll<HomeBaseAreaData>("data/areas")) {
            kinds.insert(area->_pAreaType());
            for (int level = 1; level <= 3; ++level) {
                // Upgrading an area to level 2 must need a base of level 2, and likewise for 1 and
                // 3.
                EXPECT_EQ(area->GetBaseLevelRequiredForUpgrade(level), level) << area->Name();
                for (const auto& cost : area->GetResourcesRequiredForUpgrade(level)) {
                    EXPECT_NE(cost._resourceType, eResourceType::FOOD) << area->Name();
                }
            }
        }
        EXPECT_EQ(kinds.size(), 8u);
    });
}

}  // namespace
