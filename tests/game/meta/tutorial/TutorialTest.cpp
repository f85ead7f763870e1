/*
 * Plays the tutorial in short runs, most of them ended by killing the game, and checks that the
 * next run goes on from what was saved. A run is a lambda handed to PlayFrom or PlayBare, and
 * inside it the test steps frames until a module or dialogue appears. Saved data carries over
 * between the runs of one test, so their order matters. Record reads the list of completed modules
 * as it is stored.
 */
#include "app/pools/ObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/platform/KeyValueStore.h"
#include "game/characters/player/Player.h"
#include "game/meta/CampFixture.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/missions/MissionController.h"
#include "savedata/SaveDataFacade.h"

namespace {

using enum FtueController::eModuleType;

class TutorialTest : public CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        PlayBare([] { PlayerSession::SetPlayerCharacter(eCharacterType::SHERIFF_MALE); });
    }

    void PlayAndKill(const std::function<void()>& body) { PlayFrom("MissionFtue", body, Ending::Killed); }

    /// Stops in the frame in which the module becomes the active one.
    [[nodiscard]] bool Reaches(FtueController::eModuleType module) {
        // The module is copied into the condition, which is asked again as the frames go by.
        return StepUntil([module] { return FtueController::_pActiveModuleType() == module; });
    }

    static void RaiseIdleZombie() {
        ObjectPool::_pInstance()->AllocateFromPool(ObjectPool::ePoolType::ZOMBIE_BASIC, Vector3{8, 0, -11});
    }

    static std::string Record() { return SaveDataFacade::GetString(FtueController::SK_COMPLETED_FTUE_MODULES); }
};

TEST_F(TutorialTest, AKillAtAnyMilestoneLosesNothingAndRepeatsNothing) {
    PlayAndKill([&] {
        EXPECT_TRUE(StepUntil([] { return Shows("ScreenOverlayFtueIntro"); }));
        ASSERT_TRUE(StepUntil(DialogueHandler::_pIsAnyDialogueShowing));
        // A hit of 50 while dialogue shows must leave health at its full share, 1.
        ThePlayer().TakeDamage(50, {}, eDamageCause{}, nullptr);
        EXPECT_EQ(ThePlayer()._pHealthNormalised(), 1);
    });
    PlayAndKill([&] {
        // The second gives the intro time to appear if it were going to, so its absence means
        // something.
        StepSeconds(1);
        EXPECT_FALSE(Shows("ScreenOverlayFtueIntro"));
        const int clips = PlayerSession::GetNumPlayerAmmoClips();
        TapThroughDialogue();
        ASSERT_TRUE(Reaches(RESCUE_FIRST_SURVIVOR));
        EXPECT_EQ(PlayerSession::GetNumPlayerAmmoClips(), clips + 1);
    });
    PlayAndKill([&] {
        ASSERT_TRUE(Reaches(RESCUE_FIRST_SURVIVOR));
        // The run before ended with clips + 1. Still finding 2 shows that the clip survived the
        // kill and was not handed out again on the way back to this module.
        EXPECT_EQ(PlayerSession::GetNumPlayerAmmoClips(), 2);
        RaiseIdleZombie();
        WalkTo(0, 6);
        StepSeconds(1);
        EXPECT_EQ(MissionController::GetNumSurvivorsRescued(), 0);
        TapThroughDialogue();
        ASSERT_TRUE(Reaches(RESCUE_ALL_SURVIVORS));
    });
    PlayAndKill([&] {
        EXPECT_EQ(MissionController::GetNumSurvivorsRescued(), 1);
        WalkTo(0, 12);
        EXPECT_FALSE(DialogueHandler::_pIsAnyDialogueShowing());
        WalkTo(0, 18);
        ASSERT_TRUE(Reaches(REACH_HOME_BASE));
        MissionController::OnPlayerReachedLocation(eLocation::HOME_BASE);
        SaveDataFacade::Save();
        // REACH_HOME_BASE, stored as 3, is not in the record yet, although the arrival has been
        // reported and saved. The next run must still come to KILL_ALL_ZOMBIES from here.
        EXPECT_EQ(Record(), R"({"_completedModules":[0,1,2]})");
    });
    PlayAndKill([&] {
        ASSERT_TRUE(Reaches(KILL_ALL_ZOMBIES));
        WalkTo(0, 30);
        ASSERT_TRUE(StepUntil(FtueController::_pIsAllModulesComplete));
    });
    PlayFrom("HomeBase", [&] {
        EXPECT_EQ(Record(), R"({"_completedModules":[0,1,2,3,4]})");
        EXPECT_EQ(PlayerSession::_pNumHomebaseSurviours(), 3);
        EXPECT_FALSE(FtueController::_pIsFtueActive());
    });
}

TEST_F(TutorialTest, ARescueBeforeAnyZombieStillCounts) {
    PlayAndKill([&] {
        TapThroughDialogue();
        // No zombie has been raised here, unlike in the first test's walk to the same spot.
        WalkTo(0, 6);
        EXPECT_TRUE(Reaches(RESCUE_ALL_SURVIVORS));
    });
}

TEST_F(TutorialTest, LeavingTheSceneCancelsTheModule) {
    PlayAndKill([&] {
        ASSERT_TRUE(StepUntil(DialogueHandler::_pIsAnyDialogueShowing));
        MissionController::QuitMission();
        ASSERT_TRUE(StepUntilIn("HomeBase"));
        EXPECT_FALSE(FtueController::_pIsFtueActive());
        EXPECT_TRUE(FtueController::IsFtueModuleWaitingToStart(PLAYER_START));
    });
}

TEST_F(TutorialTest, AnUnreadableRecordStartsAfreshAndSkipAllEndsTheRunningModuleFirst) {
    // The text breaks off in the middle of a key, so it cannot be parsed.
    PlayBare([] { SaveDataFacade::SetString(FtueController::SK_COMPLETED_FTUE_MODULES, "{\"_completedMod"); });
    PlayAndKill([&] {
        EXPECT_TRUE(_log.TakeError("[FtueController]  Load failed."));
        EXPECT_EQ(Engine::Current().Store().GetString("FcCfMs_Unreadable"), "{\"_completedMod");
        ASSERT_TRUE(Reaches(PLAYER_START));
        FtueController::CancelActiveModule();
        FtueController::ForceStartModule(REACH_HOME_BASE);

        FtueController::CompleteAll();  // what the "Ftue" page's "Skip All" runs
        // The forced module, 3, was running and is recorded first; the others follow in order,
        // without a second 3.
        EXPECT_EQ(Record(), R"({"_completedModules":[3,0,1,2,4]})");
        StepSeconds(1);
        EXPECT_FALSE(FtueController::_pIsFtueActive());
    });
}

}  // namespace
