/*
 * Plays missions that end without success, one by dying and one by quitting, and checks that the
 * player comes home with nothing gained. The bot plays up to a chosen moment, the test then stands
 * still or works the settings screen, and the bot brings the player home. What was stored and
 * reported is read once Launch has returned.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/meta/homebase/Cutscene.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "play/PlayTest.h"
#include "presentation/audio/SoundFacade.h"
#include "support/Touches.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stops the bot once there is something in the bag to lose, so that the empty inventory checked
// later means something.
bool HasFoundWood() { return MissionController::GetInventoryItemAmount("item-wood") >= 3; }

class GivingUpTest : public PlayTest {
protected:
    void ExpectHomeEmptyHanded() const {
        EXPECT_EQ(Stored("McMpSk"), Json());
        EXPECT_THAT(Stored("SK_PsSd")["_inventory"]["_slots"], IsEmpty());
        EXPECT_EQ(Stored("SK_PsSd")["_playerInfo"]["_health"], 100);
        EXPECT_THAT(Reported("level_complete", "level"), IsEmpty());
    }

    static void Slide(std::string_view setting, float share) {
        const Rect track =
            Control("ScreenSettings", setting).FindChild("Slider")->GetComponent<RectTransform>()->ScreenRect();
        // A tap on the track sets the value: with a track 300 wide that starts at 50, a share of
        // 0.2 lands at 110.
        Touches().Tap({track.x + track.width * share, track.Center().y});
    }
};

TEST_F(GivingUpTest, StandingStillLosesTheMission) {
    Launch([&] {
        SkipTutorial();
        ASSERT_TRUE(Play({.outings = {{"MissionDepot"}}}, IsBesieged));
        ASSERT_TRUE(StepUntil([] { return IsShowing("ScreenDead"); }, 120));
        // A new bot without outings, so it only finishes the way home and starts no other mission.
        Bot bot({});
        ASSERT_TRUE(Play(bot, Cutscene::_pIsAnyRunning));
        ASSERT_TRUE(Play(bot));
    });
    ExpectHomeEmptyHanded();
    EXPECT_EQ(Reported("level_fail", "level"), Reported("level_start", "level"));
    // Only a zombie that touches the player names itself: the blow of an attack clip comes from no one.
    EXPECT_LE(Reported("player_dies", "zombie_type").size(), 1);
}

TEST_F(GivingUpTest, AMissionIsQuitThroughTheSettingsWhichAreKept) {
    using Channel = SoundFacade::eVolumeChannels;
    Launch([&] {
        SkipTutorial();
        ASSERT_TRUE(Play({.outings = {{"MissionYard"}}}, HasFoundWood));
        Press("ScreenLayerSettingsButton", "Settings");
        ASSERT_TRUE(StepUntil([] { return IsShowing("ScreenSettings"); }));
        EXPECT_EQ(Time::Scale(), 0);
        Slide("Music", 0.2f);
        Slide("Effects", 0.6f);
        Slide("Sensitivity", 1 / 3.f);
        Press("ScreenSettings", "Quit");
        Press("ScreenQuitMissionConfirm", "Quit");
        ASSERT_TRUE(Play({}));
        EXPECT_EQ(Time::Scale(), 1);
    });
    ExpectHomeEmptyHanded();
    // Quitting is reported neither as a win nor as a failure, unlike death.
    EXPECT_THAT(Reported("level_fail", "level"), IsEmpty());

    // A second launch, so the values must come from what the first one stored. The tolerance
    // allows for a tap that misses the exact share.
    Launch([&] {
        ASSERT_TRUE(StepUntilIn("HomeBase"));
        EXPECT_NEAR(SoundFacade::GetVolumeLevel(Channel::MUSIC_MASTER), 0.2f, 0.05f);
        EXPECT_NEAR(SoundFacade::GetVolumeLevel(Channel::SFX_MASTER), 0.6f, 0.05f);
        EXPECT_LT(PlayerSession::_pRotationSensitivity(), PlayerSession::DEFAULT_ROTATION_SENSITIVITY);
    });
}

}  // namespace
