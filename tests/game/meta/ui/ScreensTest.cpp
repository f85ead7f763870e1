/*
 * Drives the real screens by touch and reads back what a player would see, together with the state
 * the screens change. A typical test goes home, opens a screen through Press, then compares labels
 * and active flags found by Part and Texts with PlayerSession, MissionController, SoundFacade or
 * Time. Screens that no button opens here are shown through ScreenHelper instead. Those classes
 * hold their state in statics, so the order of steps within a test matters: resources and
 * survivors have to be in place before the screen that lists them opens.
 */
#include "engine/core/Display.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/homebase/FrontEndController.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenFixture.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/layers/ScreenLayerInteractButton.h"
#include "game/meta/ui/screens/ScreenGameIntro.h"
#include "game/missions/MissionController.h"
#include "presentation/audio/SoundFacade.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

using ScreensTest = ScreenFixture;

constexpr char kLoadout[] = "ScreenOverlayMissionLoadout";

// Back has to go first. Once Select has changed the look, the value in `before` is out of date,
// and leaving by Back would then compare unequal even though it changed nothing.
TEST_F(ScreensTest, CharacterSelectKeepsTheLookOnlyWhenItIsSelected) {
    constexpr char kSelect[] = "ScreenCharacterSelect";
    const eCharacterType before = PlayerSession::GetPlayerCharacter();
    for (const std::string wayOut : {"Back", "Select"}) {
        FrontEndController::LoadScene("CharacterSelect");
        ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == kSelect; }));
        Shoot("CharacterSelect");
        // Two steps on and one back end one look further than the start, so both arrows are used
        // and there is still a change to keep or to drop.
        for (const char* arrow : {"Next", "Next", "Previous"}) Press(kSelect, arrow);
        Press(kSelect, wayOut);
        EXPECT_TRUE(StepUntil([] { return CurrentScreen() == "ScreenHomeBase"; }));
        // Both sides are booleans: Back must leave the look equal to `before`, and Select must
        // leave it different.
        EXPECT_EQ(PlayerSession::GetPlayerCharacter() == before, wayOut == "Back");
    }
}

TEST_F(ScreensTest, MissionSelectListsAllButTheTutorialAndALockedMissionCannotBeChosen) {
    Shoot("Loading");
    GoHome();
    HomeBaseManager::_pInstance()->ShowMissionSelectScreen();
    StepSeconds(0.4f);
    Shoot("MissionSelect");

    const SceneObject& cards = Part("ScreenMissionSelect", "Missions");
    ASSERT_EQ(cards.ChildCount(), 4);
    EXPECT_THAT(Texts(cards.Child(0)), Contains(testing::EndsWith(": Timber Run")));
    EXPECT_THAT(Texts(cards.Child(0)), Not(Contains("COMING SOON")));
    EXPECT_THAT(Texts(cards.Child(3)), Contains("COMING SOON"));
    // A bare tap, as no next screen is expected. The wait after it gives a loadout time to come to
    // the front, had the locked card opened one.
    _hands->Tap(Touches::CentreOf(cards.Child(3)));
    StepSeconds(0.6f);
    EXPECT_EQ(CurrentScreen(), "ScreenMissionSelect");

    Press("ScreenMissionSelect", "Close");
    EXPECT_EQ(CurrentScreen(), "ScreenHomeBase");
}

TEST_F(ScreensTest, TheLoadoutTakesNoMoreThanATeam) {
    GoHome(10);
    OpenLoadout();
    const SceneObject& cards = Part(kLoadout, "Survivors");
    const auto isChosen = [&](int card) { return cards.Child(card).FindChild("Chosen")->IsActiveSelf(); };

    // The first three cards fill the team. The fourth press finds no place left, so the count
    // stays at 3 and card 3 stays unmarked.
    for (const int card : {0, 1, 2, 3}) Press(cards.Child(card));
    EXPECT_THAT(Texts(Part(kLoadout, "Count")), ElementsAre("3 OF 3"));
    EXPECT_FALSE(isChosen(3));

    // Pressing a chosen card takes it out again, and that frees the place card 3 was refused
    // before. The team is then 0, 2 and 3.
    Press(cards.Child(1));
    Press(cards.Child(3));
    Shoot("Loadout");
    EXPECT_FALSE(isChosen(1));
    EXPECT_TRUE(isChosen(3));

    Press(kLoadout, "Start");
    EXPECT_THAT(PlayerSession::GetCharacterInfosForMission(), testing::SizeIs(3));
    // The cards follow the order of the home base list, so card 3 is entry 3 there, and starting
    // the mission marks that entry as away.
    EXPECT_TRUE(PlayerSession::GetCharacterInfosForHomebase()[3]->_isOnMission);
}

TEST_F(ScreensTest, TheLoadoutOfAnEmptyCampSaysWhyUnderWhereTheFirstCardGoes) {
    GoHome();
    OpenLoadout();
    Shoot("EmptyLoadout");
    const SceneObject& words = Part(kLoadout, "Empty");
    EXPECT_THAT(Texts(words), Contains("NO SURVIVORS YET"));

    // `words` is used again after the loadout has closed and reopened, so the screen's objects
    // have to outlive its closing.
    Press(kLoadout, "Close");
    PlayerSession::AddSurvivorToHomebase(std::make_shared<CharacterInfo>(eCharacterType{0}, 0, 100));
    Press(Part("ScreenMissionSelect", "Missions").Child(0));
    const Rect card = Part(kLoadout, "Survivors").Child(0).GetComponent<RectTransform>()->ScreenRect();
    const Rect hidden = words.GetComponent<RectTransform>()->ScreenRect();
    // The card has to cover the words on all four sides, with a tolerance of 1 for rounding. The
    // words therefore stand exactly where the first survivor will appear.
    EXPECT_LE(card.x, hidden.x + 1);
    EXPECT_LE(card.y, hidden.y + 1);
    EXPECT_GE(card.XMax(), hidden.XMax() - 1);
    EXPECT_GE(card.YMax(), hidden.YMax() - 1);
}

TEST_F(ScreensTest, ClosingTheLoadoutTakesBackTheMissionAndTheTeam) {
    GoHome(2);
    OpenLoadout();
    Press(Part(kLoadout, "Survivors").Child(0));
    Press(kLoadout, "Close");
    EXPECT_FALSE(MissionController::_pIsMissionActive());

    // The same mission is opened again. A team kept from the first visit would show here as "1 OF
    // 3".
    Press(Part("ScreenMissionSelect", "Missions").Child(0));
    EXPECT_THAT(Texts(Part(kLoadout, "Count")), ElementsAre("0 OF 3"));
    Press(kLoadout, "Close");
    Press("ScreenMissionSelect", "Close");

    Press("ScreenLayerSettingsButton", "Settings");
    // There is no mission to quit at the home base, so the button is switched off there; the pause
    // test below uses it during a mission.
    EXPECT_FALSE(Part("ScreenSettings", "Quit").IsActiveSelf());
    Press("ScreenSettings", "Close");
    EXPECT_EQ(CurrentScreen(), "ScreenHomeBase");
}

TEST_F(ScreensTest, EachSliderSetsItsOwnSetting) {
    using Channel = SoundFacade::eVolumeChannels;
    GoHome();
    Press("ScreenLayerSettingsButton", "Settings");

    // The tap lands in the middle of the slider and so gives about half. Effects is read before it
    // is touched, to show that Music did not move it too.
    _hands->Tap(Part("ScreenSettings", "Music/Slider"));
    EXPECT_NEAR(SoundFacade::GetVolumeLevel(Channel::MUSIC_MASTER), 0.5f, 0.02f);
    EXPECT_EQ(SoundFacade::GetVolumeLevel(Channel::SFX_MASTER), 1);
    _hands->Drag(Part("ScreenSettings", "Effects/Slider"), {-400, 0});
    EXPECT_NEAR(SoundFacade::GetVolumeLevel(Channel::SFX_MASTER), 0, 0.001f);
    _hands->Drag(Part("ScreenSettings", "Sensitivity/Slider"), {400, 0});
    EXPECT_EQ(PlayerSession::_pRotationSensitivity(), 1);
}

TEST_F(ScreensTest, TheGameStandsStillFromOpeningTheSettingsUntilTheMissionIsQuit) {
    GoHome();
    StartMission();
    Press("ScreenLayerSettingsButton", "Settings");
    Shoot("Settings");
    // Taken once the settings are open. A stopped clock adds nothing, so the later comparison can
    // be exact although Press goes on stepping frames in between.
    const float pausedAt = Time::Now();

    Press("ScreenSettings", "Quit");
    Shoot("QuitConfirm");
    Press("ScreenQuitMissionConfirm", "Cancel");
    EXPECT_EQ(Time::Now(), pausedAt);

    Press("ScreenSettings", "Close");
    EXPECT_EQ(CurrentScreen(), "ScreenMission");
    EXPECT_EQ(Time::Scale(), 1);

    // The second round goes through with quitting. The pause has to be lifted on this way out as
    // well, or the home base would come up standing still.
    Press("ScreenLayerSettingsButton", "Settings");
    Press("ScreenSettings", "Quit");
    Press("ScreenQuitMissionConfirm", "Quit");
    EXPECT_TRUE(StepUntil([] { return CurrentScreen() == "ScreenHomeBase"; }));
    EXPECT_FALSE(MissionController::_pIsMissionActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScreensTest, ACompletedMissionShowsItsXpAndLeadsHome) {
    GoHome();
    StartMission();
    // Completes the mission directly, without meeting its objectives, since only the screen that
    // follows is of interest.
    MissionController::CompleteMission();
    StepSeconds(0.4f);
    Shoot("MissionComplete");
    EXPECT_THAT(Texts(Part("ScreenMissionComplete", "MissionXp")), Contains("150 XP"));

    Press("ScreenMissionComplete", "Continue");
    EXPECT_TRUE(StepUntil([] { return ScreenHelper::IsScreenShowing(&Screen("ScreenHomeBase")); }));
}

TEST_F(ScreensTest, UpgradeInfoTellsWhatTheSelectedAreaNeedsNext) {
    constexpr char kInfo[] = "ScreenBaseUpgradeInfo";
    GoHome();
    const auto& areas = HomeBaseManager::_pInstance()->_pAreas();
    // Three raises take the second area from level 1 to level 4, where nothing further is asked:
    // the requirements read "--" and the resource list is empty. The first area stays at level 1
    // for comparison.
    for (int upgrade = 0; upgrade < 3; ++upgrade) PlayerSession::IncreaseBaseAreaLevel(areas[1]->_pId());

    Press("ScreenHomeBase", "UpgradeInfo");
    Shoot("UpgradeInfo");
    EXPECT_THAT(Texts(Part(kInfo, "Details")), IsSupersetOf({"LEVEL 1", "PLAYER LEVEL: 1", "BASE LEVEL: 1"}));
    EXPECT_THAT(Texts(Part(kInfo, "Resources")), ElementsAre("WOOD x3", "METAL x2"));

    Press(Part(kInfo, "Areas").Child(1));
    EXPECT_FALSE(Part(kInfo, "Areas").Child(0).FindChild("Chosen")->IsActiveSelf());
    EXPECT_THAT(Texts(Part(kInfo, "Details")), IsSupersetOf({"LEVEL 4", "PLAYER LEVEL: --", "BASE LEVEL: --"}));
    EXPECT_THAT(Texts(Part(kInfo, "Resources")), ElementsAre());

    Press(kInfo, "Close");
    EXPECT_TRUE(Screen("ScreenLayerXpBar")._pIsShowing());
    Press("ScreenHomeBase", "UpgradeInfo");
    // Opening the screen a second time must not add to the cards of the first time, which would
    // make 4.
    EXPECT_EQ(Part(kInfo, "Areas").ChildCount(), 2);
}

TEST_F(ScreensTest, AnUpgradeIsOfferedAndCanBeDeclinedOrPaidFor) {
    constexpr char kOffer[] = "ScreenOverlayUpgradeArea";
    // The upgrade costs 3 wood and 2 metal, so 4 and 2 leave 1 and 0. Had declining the first
    // offer cost anything, the second could not have been paid.
    PlayerSession::AddInventoryItem(Item("Wood"), 4);
    PlayerSession::AddInventoryItem(Item("Metal"), 2);
    GoHome(8);
    StepSeconds(0.4f);
    Shoot("HomeBase");

    Press("ScreenHomeBase", "Upgrade");
    Shoot("UpgradeOffer");
    EXPECT_THAT(Texts(Screen(kOffer).Object()), IsSupersetOf({"WALLS?", "LEVEL 2 UPGRADE"}));
    Press(kOffer, "No");
    EXPECT_EQ(CurrentScreen(), "ScreenHomeBase");

    Press("ScreenHomeBase", "Upgrade");
    Press(kOffer, "Yes");
    EXPECT_THAT(Texts(Part("ScreenLayerHomeBaseInventory", "Items")),
                ElementsAre("WOOD", "x1", "METAL", "x0", "MEDS", "x0", "FUEL", "x0", "FOOD", "x0"));
    EXPECT_FALSE(Part("ScreenHomeBase", "UpgradeAvailable").IsActiveSelf());
}

TEST_F(ScreensTest, EveryFlashEndsByItselfAlsoWhileTheGameStandsStill) {
    GoHome();
    // With the clock stopped, a flash that timed itself by game time would never end and the wait
    // below would run out.
    Time::SetScale(0);
    for (const std::string name : {"LevelUp", "BaseLevelUp", "BloodSplat", "TakeDamage", "FtueIntro"}) {
        // The second showing proves that a flash which ended by itself can be shown again. While
        // it is still up, a further request is refused with false.
        for (int showing = 0; showing < 2; ++showing) {
            ScreenBase& flash = Screen("ScreenOverlay" + name);
            ASSERT_TRUE(ScreenHelper::ShowScreen(&flash, true)) << name;
            EXPECT_FALSE(ScreenHelper::ShowScreen(&flash, true)) << name;
            StepSeconds(0.3f);
            Shoot(name);
            EXPECT_TRUE(flash._pIsShowing()) << name;
            EXPECT_TRUE(StepUntil([&] { return !flash._pIsShowing(); }, 7)) << name;
        }
    }
}

TEST_F(ScreensTest, WhatTheGameNeverShowsCanBeShownByName) {
    GoHome();
    EXPECT_FALSE(ScreenHelper::ShowScreen("ScreenThatIsNot", true));
    for (const std::string name : {"Connection", "GameIntro", "Results", "LayerCash", "LayerKills", "LayerMatchTime",
                                   "LayerExplosiveButton", "LayerInteractButton"}) {
        bool hasEnded = false;
        EXPECT_TRUE(ScreenHelper::ShowScreen("Screen" + name, true, [&] { hasEnded = true; })) << name;
        StepSeconds(0.3f);
        Shoot(name);
        // Ending the screen must call the callback before it returns, as `hasEnded` is read
        // without another step. The callback also refers to a local of this pass of the loop.
        ScreenHelper::EndScreenFlow(&Screen("Screen" + name));
        EXPECT_TRUE(hasEnded) << name;
    }
}

TEST_F(ScreensTest, ANewCountAndAPulseSwellAndSettleButARepeatedCountDoesNot) {
    GoHome();
    ScreenGameIntro& intro = *ScreenGameIntro::_pInstance();
    ScreenLayerInteractButton& button = *ScreenLayerInteractButton::_pInstance();
    ScreenHelper::ShowScreen(&intro, true);
    ScreenHelper::ShowScreen(&button, true);
    // Looks two frames after the change for any part scaled above its normal size, wherever it
    // sits in the screen's tree.
    const auto isSwollenSoon = [&](const ScreenBase& screen) {
        Step(2);
        return std::ranges::any_of(screen.Object().GetComponentsInChildren<RectTransform>(),
                                   [](const RectTransform* part) { return part->Object().LocalScale().x > 1.01f; });
    };

    for (const bool isNew : {true, false}) {
        // Lets the entrance or the previous swell settle first, so that a swollen part can only
        // come from the call that follows.
        StepSeconds(1);
        intro.SetCountText("GO");
        EXPECT_EQ(isSwollenSoon(intro), isNew);
    }
    EXPECT_THAT(Texts(intro.Object()), Contains("GO"));
    button.PulseBtn();
    EXPECT_TRUE(isSwollenSoon(button));
}

TEST_F(ScreensTest, GoodNewsKeepsClearOfTheHudAtTheHomeBaseAndOnAMission) {
    using Panels = std::vector<std::pair<std::string_view, std::string_view>>;
    const Panels atHome = {{"ScreenLayerHomeBaseInventory", "Items"},
                           {"ScreenLayerBaseLevel", "Chip"},
                           {"ScreenLayerSettingsButton", "Settings"},
                           {"ScreenHomeBase", "UpgradeInfo"},
                           {"ScreenLayerXpBar", "Bar"},
                           {"ScreenLayerHealthBar", "Bar"},
                           {"ScreenLayerHomeBaseSurvivors", "Survivors"}};
    const Panels onAMission = {{"ScreenLayerMissionTasks", "List"}, {"ScreenLayerMissionTeam", "Team"},
                               {"ScreenLayerTimeOfDay", "Chip"},    {"ScreenLayerSettingsButton", "Settings"},
                               {"ScreenLayerXpBar", "Bar"},         {"ScreenLayerHealthBar", "Bar"}};
    const auto expectClear = [&](std::string_view flash, const Panels& panels) {
        // The shapes run from 4:3 over 16:9 to 20:9. The size is set before the flash is shown, so
        // it enters in the layout being measured.
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
            Display::SetSize(width, height);
            ASSERT_TRUE(ScreenHelper::ShowScreen(&Screen(flash), true));
            // Past the entrance's overshoot and before the badge swells.
            StepSeconds(0.8f);
            Shoot(fmt::format("{}-{}x{}", flash, width, height));
            for (const std::string_view part : {"Emblem", "Text"}) {
                const Rect news = Part(flash, part).GetComponent<RectTransform>()->ScreenRect();
                for (const auto& [screen, panel] : panels) {
                    const Rect covered = Part(screen, panel).GetComponent<RectTransform>()->ScreenRect();
                    // A panel without any area could hardly be overlapped, so the check after this
                    // one would prove nothing about it.
                    EXPECT_GT(covered.width * covered.height, 0) << screen << " " << panel;
                    EXPECT_FALSE(news.Overlaps(covered)) << flash << " " << part << " at " << width << "x" << height
                                                         << " over " << screen << " " << panel;
                }
            }
            // The flash has to be gone before the next size, because showing a screen that is
            // still up is refused.
            ASSERT_TRUE(StepUntil([&] { return !Screen(flash)._pIsShowing(); }, 7));
        }
    };
    // Survivors at home, and later companions on the mission, fill the lists, so these panels have
    // a real size to keep clear of.
    GoHome(6);
    expectClear("ScreenOverlayLevelUp", atHome);
    expectClear("ScreenOverlayBaseLevelUp", atHome);
    StartMission(3);
    expectClear("ScreenOverlayLevelUp", onAMission);
}
