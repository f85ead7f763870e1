/*
 * Plays the opening of the game and the character select screen as a player would, from button
 * presses to the scenes they lead to. One test chains launches that share a single record, each
 * killed before the next begins, to show which step of the opening is resumed. The other two fill
 * the camp with survivors and check which looks the carousel passes over.
 */
#include "game/characters/player/Player.h"
#include "game/meta/CampFixture.h"
#include "game/meta/homebase/FrontEndController.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/missions/MissionController.h"
#include "savedata/SaveDataFacade.h"

namespace {

class FrontEndTest : public CampFixture {
protected:
    static constexpr char kSelect[] = "ScreenCharacterSelect";

    // Reads the look from the player in the scene rather than from the session, so a look that is
    // only browsed to and not yet selected counts too.
    int LookAfter(std::string_view button) {
        Press(kSelect, button);
        return static_cast<int>(ThePlayer()._pCharacterType());
    }

    void EnterBarracks() {
        WalkTo(5.3f, 6);
        WalkTo(5.3f, 9);
        ASSERT_TRUE(StepUntilIn("CharacterSelect"));
    }
};

TEST_F(FrontEndTest, EachStartGoesOnFromWhereTheLastWasKilled) {
    const auto browse = [&] { Press(kSelect, "Next"); };
    const auto choose = [&] {
        StepSeconds(2);
        Shoot("select");
        EXPECT_FALSE(Part(kSelect, "Back").IsActiveInHierarchy());
        Press(kSelect, "Previous");
        _hands->Tap(Part(kSelect, "Select"));
        ASSERT_TRUE(StepUntil(PlayerSession::_pHasSelectedCharacter));
        // Nothing of the mission is stored yet, so the next launch must reach MissionFtue from the
        // selected character alone.
        EXPECT_FALSE(SaveDataFacade::HasKey(MissionController::MISSION_PROGRESS_SAVE_KEY));
    };
    const auto beginTutorial = [&] {
        EXPECT_EQ(ThePlayer()._pCharacterType(), eCharacterType::WAITRESS_FEMALE);
        TapThroughDialogue();
        ASSERT_TRUE(
            StepUntil([] { return FtueController::IsModuleComplete(FtueController::eModuleType::PLAYER_START); }));
    };
    const auto giveUp = [&] {
        MissionController::QuitMission();
        Step();
    };

    PlayFrom("CharacterSelect", browse, Ending::Killed);
    PlayFrom("CharacterSelect", choose, Ending::Killed);
    PlayFrom("MissionFtue", beginTutorial, Ending::Killed);
    // Its first module is done, so only the mission's record can lead here.
    PlayFrom("MissionFtue", giveUp, Ending::Killed);
    PlayFrom("HomeBase", [&] { EXPECT_TRUE(StepUntil([] { return Shows("ScreenHomeBase"); })); });
}

TEST_F(FrontEndTest, TheBarracksOfferTheLooksThatNoSurvivorWears) {
    // Looks 0, 1, 4 and the player's own 3 are taken. Next from 3 therefore skips 4 and gives 5,
    // while Previous gives 2 and then wraps past 1 and 0 to 23.
    Settle([] {
        PlayerSession::SetPlayerCharacter(eCharacterType{3});
        AddSurvivors(0, 2);
        AddSurvivors(4, 1);
    });
    PlayFrom("HomeBase", [&] {
        EnterBarracks();
        EXPECT_EQ(LookAfter("Next"), 5);
        Press(kSelect, "Back");
        ASSERT_TRUE(StepUntilIn("HomeBase"));
        EXPECT_EQ(ThePlayer()._pCharacterType(), eCharacterType{3});

        EnterBarracks();
        EXPECT_EQ(LookAfter("Previous"), 2);
        EXPECT_EQ(LookAfter("Previous"), 23);
        EXPECT_EQ(LookAfter("Next"), 2);
        Press(kSelect, "Select");
        ASSERT_TRUE(StepUntilIn("HomeBase"));
        EXPECT_EQ(ThePlayer()._pCharacterType(), eCharacterType{2});
    });
}

TEST_F(FrontEndTest, TheCarouselCopesWithALookThatIsTakenAndWithNoneFree) {
    constexpr int kOwnLook = static_cast<int>(eCharacterType::SHERIFF_MALE);
    Settle([] { AddSurvivors(kOwnLook, 1); });
    PlayBare([&] {
        Scenes::Load("CharacterSelect");
        EXPECT_EQ(LookAfter("Previous"), 23);

        // All 24 looks are now worn, so both buttons must end on kOwnLook instead of searching on.
        AddSurvivors(0, 24);
        Scenes::Load("CharacterSelect");
        EXPECT_EQ(LookAfter("Next"), kOwnLook);
        EXPECT_EQ(LookAfter("Previous"), kOwnLook);
    });
}

}  // namespace
