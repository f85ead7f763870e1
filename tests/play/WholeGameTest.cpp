/*
 * Lets a bot play the game from an empty folder and then checks what the launch left behind: the
 * stored records and the reported events. The first test plays the whole agenda once for each
 * seed, checks milestones on the way and ends with a kill. The second plays one mission twice with
 * one seed and once with another, and compares the stored records. Expectations about live state
 * stand inside the lambda given to Launch, and those about stored or reported data follow it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/meta/homebase/Cutscene.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "play/PlayTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class WholeGameTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(WholeGameTest, IsPlayedFromAnEmptyFolderToItsEnd) {
    const auto play = [&] {
        Bot bot(WholeGame());
        // One bot serves the successive calls of Play, so its reports at the end cover the whole
        // run.
        ASSERT_TRUE(Play(bot, [] { return IsIn("MissionFtue"); }));
        const eCharacterType firstLook = PlayerSession::GetPlayerCharacter();
        ASSERT_TRUE(Play(bot, [] { return IsIn("HomeBase"); }));
        EXPECT_EQ(PlayerSession::_pNumHomebaseSurviours(), 3);
        ASSERT_TRUE(Play(bot, Cutscene::_pIsAnyRunning));
        ASSERT_TRUE(Play(bot, [] { return IsIn("MissionClinic"); }));
        EXPECT_EQ(PlayerSession::GetCharacterInfosForMission().size(), 1);
        EXPECT_EQ(PlayerSession::GetBaseAreaLevel("area-walls"), 2) << "The first mission pays for an upgrade.";
        ASSERT_TRUE(Play(bot));
        EXPECT_NE(PlayerSession::GetPlayerCharacter(), firstLook);
        for (const MissionReport& report : bot.Reports()) fmt::print("{}\n", report.ToString());
    };
    Launch(play, Ending::Killed, GetParam());
    // A failed ASSERT leaves only the lambda, so the test must stop here itself, or a run broken
    // off halfway would add misleading failures below.
    if (HasFailure()) return;

    const Json session = Stored("SK_PsSd");
    EXPECT_GT(session["_playerInfo"]["_level"], 3);
    EXPECT_GE(session["_homebaseSurvivorInfo"].size(), 5);
    for (const Json& survivor : session["_homebaseSurvivorInfo"]) EXPECT_EQ(survivor["_isOnMission"], false);
    size_t upgrades = 0;
    // Level 1 is the unimproved state: areas at levels 2, 1 and 3 give 1 + 0 + 2 = 3 upgrades,
    // which must equal the number of purchases reported.
    for (const Json& area : session["_homebaseAreaInfo"]) upgrades += area["_level"].get<size_t>() - 1;
    EXPECT_EQ(Stored("FcCfMs")["_completedModules"].size(), 5);
    EXPECT_EQ(Stored("McMpSk"), Json());

    EXPECT_THAT(Reported("FTUE", "step"), ElementsAre("PLAYER_START", "RESCUE_FIRST_SURVIVOR", "RESCUE_ALL_SURVIVORS",
                                                      "REACH_HOME_BASE", "KILL_ALL_ZOMBIES"));
    const std::vector<std::string> won = Reported("level_complete", "level");
    // A level won twice counts once here, but twice in the sum below, where every start needs its
    // own win or failure: 7 wins and 2 failures need 9 starts.
    EXPECT_EQ(std::set(won.begin(), won.end()).size(), 1 + WholeGame().outings.size());
    EXPECT_EQ(Reported("level_start", "level").size(), won.size() + Reported("level_fail", "level").size());
    EXPECT_THAT(Reported("purchase", "type"), Contains("WALLS"));
    EXPECT_EQ(Reported("purchase", "type").size(), upgrades);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameTest, testing::Values(1, 2, 3));

TEST_F(PlayTest, TheSameSeedGivesTheSameRecords) {
    const auto recordsAfterPlaying = [&](uint64_t seed) {
        // Without an emptied folder the second run would go on from the records of the first.
        std::filesystem::remove_all(DataPath());
        std::filesystem::create_directory(DataPath());
        const auto play = [&] {
            SkipTutorial();
            EXPECT_TRUE(
                Play({.outings = {{"MissionYard"}}}, [] { return MissionController::TryGetMissionTime() > 45; }));
        };
        Launch(play, Ending::Quit, seed);
        return std::pair(Stored("SK_PsSd"), Stored("McMpSk"));
    };
    const auto first = recordsAfterPlaying(4);
    EXPECT_GT(first.second["_numZombieKills"], 0);
    EXPECT_EQ(recordsAfterPlaying(4), first);
    // Shows that the comparison can tell runs apart; records that did not depend on the seed would
    // pass the line above.
    EXPECT_NE(recordsAfterPlaying(5), first);
}

}  // namespace
