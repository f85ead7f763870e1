/*
 * Checks that a mission goes on where it was after the process has ended in the middle of it.
 * `InterruptAndFinish` launches the game twice: the first run plays until an objective is
 * completed in the wanted circumstances and writes `DescribeMission` to a file; the second
 * describes the mission again, compares the two and plays on to the end. What must match exactly
 * lies under `state`; the places of the player and the crates, which may differ a little, lie
 * beside it.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/ParticleEffect.h"
#include "game/characters/player/Player.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/Pickup.h"
#include "game/missions/world/Pushable.h"
#include "game/missions/world/Rain.h"
#include "game/missions/world/TimeOfDayData.h"
#include "game/missions/world/TimeOfDayManager.h"
#include "play/PlayTest.h"

namespace {

/// The player's position is recorded twice a second.
constexpr float kPositionSlack = 3;
constexpr float kCrateSlack = 0.1f;

Json PlaceOf(const Component& component) { return {component.Object().Position().x, component.Object().Position().z}; }

float Distance(const Json& a, const Json& b) { return (Vector2{a[0], a[1]} - Vector2{b[0], b[1]}).Length(); }

// Needs a mission with a player and rain in its scene, because it follows those pointers at once.
Json DescribeMission() {
    Sight sight;
    sight.Refresh();
    Json state{{"phase", EnumName(MissionController::GetZombiePhase())},
               {"rescued", MissionController::GetNumSurvivorsRescued()},
               {"health", sight.player->_pHealth()},
               {"lighting", TimeOfDayManager::_pInstance()->_pCurrentTimeOfDayData()->_pId()},
               {"rain", Linked<ParticleEffect>(*Scenes::FindComponent<Rain>(), "_rainPfx")->IsEmitting()}};
    for (const auto* objective : OpenObjectives()) state["objectives"].push_back(objective->_objectiveText);
    for (const Door* door : sight.doors) state["doors"].push_back({door->_pIsComplete(), door->_pHasBeenClosed()});
    for (const Pickup* pickup : sight.pickups) {
        if (!pickup || !pickup->_pData()) continue;
        const std::string& id = pickup->_pData()->_pId();
        // Pickups of one kind share this entry, while each one that is still active adds its own
        // place below.
        state["carried"][id] = MissionController::GetInventoryItemAmount(id);
        if (pickup->_pIsActive()) state["lying"][id].push_back(PlaceOf(*pickup));
    }
    Json crates = Json::array();
    for (const Pushable* crate : sight.crates) crates.push_back(PlaceOf(*crate));
    return {{"state", state}, {"player", PlaceOf(*sight.player)}, {"crates", crates}};
}

class ResumeTest : public PlayTest {
protected:
    /// Ends the process at the first objective that is completed while `isFarEnough`. A second one has to find all as
    /// it was, and to finish the mission.
    Json InterruptAndFinish(const Agenda::Outing& outing, const std::function<bool()>& isFarEnough) {
        const std::filesystem::path note = DataPath() / "before.json";
        const auto begin = [&] {
            SkipTutorial();
            bool isDue = false;
            // Set anew at each completed objective, so one that comes too early leaves it false
            // and the bot plays on.
            MissionController::_OnObjectiveComplete.Subscribe([&](const auto&) { isDue = isFarEnough(); });
            Bot bot({.outings = {outing}});
            ASSERT_TRUE(Play(bot, [&] { return isDue; }));
            // The stream is a temporary that closes at the end of this statement, so the text is
            // written out before the process is killed.
            std::ofstream(note) << DescribeMission();
        };
        Launch(begin, Ending::Killed);
        if (HasFailure()) return {};

        const Json before = Json::parse(std::ifstream(note));
        Launch([&] {
            ASSERT_TRUE(StepUntil(MissionSceneManager::_pIsInitialised));
            Step(2);
            ExpectSame(DescribeMission(), before);
            EXPECT_TRUE(Play({.outings = {outing}}));
        });
        // The log covers both runs, so a mission reported as complete in each would give 2.
        EXPECT_EQ(Reported("level_complete", "level").size(), 1);
        return before["state"];
    }

    static void ExpectSame(const Json& now, const Json& before) {
        EXPECT_EQ(now["state"].dump(1), before["state"].dump(1));
        // A player who was at (10, 4) and is now at (12, 5) is about 2.24 away and passes. Crates
        // are paired by index, so both runs have to list them in the same order.
        EXPECT_LT(Distance(now["player"], before["player"]), kPositionSlack);
        for (size_t i = 0; i < before["crates"].size(); ++i) {
            EXPECT_LT(Distance(now["crates"][i], before["crates"][i]), kCrateSlack);
        }
    }
};

TEST_F(ResumeTest, TheYardGoesOnBehindItsGateAndCrate) {
    InterruptAndFinish({"MissionYard"}, [] { return MissionController::GetZombiePhase() == eZombiePhase::TWO; });
}

TEST_F(ResumeTest, TheClinicGoesOnInTheStormBehindItsShutDoor) {
    const auto isCutOff = [] {
        return MissionController::IsRaining() &&
               std::ranges::any_of(Scenes::FindComponents<Door>(), &Door::_pHasBeenClosed);
    };
    Json state = InterruptAndFinish({"MissionClinic"}, isCutOff);
    // The interruption went by the mission's own word for rain; this asks whether the effect was
    // emitting as well.
    EXPECT_EQ(state["rain"], true);
}

}  // namespace
