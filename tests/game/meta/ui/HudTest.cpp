/*
 * Drives a running mission with touches, keys and direct calls to the mission and session classes,
 * then checks what the HUD shows: sticks, inventory, tasks, gauges, clock and the markers that
 * point at targets out of view. SetUp brings each test into a mission by way of the home base. The
 * checks read live scene objects, label texts through Texts and fills or screen rectangles through
 * Part. Much of the HUD animates, so tests step for a while between a change and its check. The
 * marker tests place targets relative to the camera, so that the expected edge follows from the
 * offset.
 */
#include "engine/core/Display.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/Player.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenFixture.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/layers/ScreenLayerJoystick.h"
#include "game/meta/ui/layers/ScreenLayerPositionMarkers.h"
#include "game/meta/ui/layers/ScreenLayerTimeOfDay.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"
#include "game/meta/ui/screens/ScreenMission.h"
#include "game/meta/ui/slots/Joystick.h"
#include "game/meta/ui/slots/ObjectiveText.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionSceneManager.h"

using testing::ElementsAre;

class HudTest : public ScreenFixture {
protected:
    // Home comes first because the mission is started from there, and its three survivors are the
    // cards that StartMission then presses.
    void SetUp() override {
        ScreenFixture::SetUp();
        GoHome(3);
        StartMission(3);
    }

    // The wait is needed because StartMission opens the loadout through the home base's manager,
    // which belongs to that scene. A failed wait ends this helper, not the test that called it.
    void ReturnAndStartAgain() {
        ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "ScreenHomeBase"; }));
        StartMission();
    }

    // Each item gives its name and then its amount, as in KEYCARD, x2; hidden and empty labels are
    // left out.
    static std::vector<std::string> Items() { return Texts(Part("ScreenLayerMissionInventory", "Items")); }
    static std::vector<std::string> Tasks() { return Texts(Part("ScreenLayerMissionTasks", "Steps")); }
    /// The tasks that show the pins' sign beside their words.
    static std::vector<std::string> PinnedTasks() {
        std::vector<std::string> pinned;
        for (const ObjectiveText* line :
             Part("ScreenLayerMissionTasks", "Steps").GetComponentsInChildren<ObjectiveText>()) {
            if (line->Object().FindChild("Pin")->IsActiveSelf()) pinned.push_back(Texts(line->Object()).front());
        }
        return pinned;
    }
};

TEST_F(HudTest, ThumbsAndKeysWorkTheSticks) {
    const Joystick& move = *ScreenLayerJoystick::_pInstance()->_pJoystickLeft();
    const Joystick& aim = *ScreenLayerJoystick::_pInstance()->_pJoystickRight();
    const Vector2 screen = Display::Size();

    _hands->Down({screen.x * 0.3f, screen.y * 0.4f}, 0);
    _hands->Down({screen.x * 0.8f, screen.y * 0.2f}, 1);
    // Touching down alone must not steer: the lengths of both sticks together stay under 0.02.
    EXPECT_LT(move.GetInputVector().Length() + aim.GetInputVector().Length(), 0.02f);
    _hands->MoveBy({0, 200}, 0);
    _hands->MoveBy({-200, 0}, 1);
    EXPECT_NEAR(move.GetInputVector().y, 1, 0.02f);
    EXPECT_NEAR(aim.GetInputVector().x, -1, 0.02f);
    _hands->Up(0);
    _hands->Up(1);

    // Both thumbs are up by now, so what the sticks read next comes from the keys: D moves and the
    // down arrow aims.
    _hands->KeyDown(Key::D);
    _hands->KeyDown(Key::Down);
    StepSeconds(0.4f);
    EXPECT_NEAR(move.GetInputVector().x, 1, 0.05f);
    EXPECT_NEAR(aim.GetInputVector().y, -1, 0.05f);
}

TEST_F(HudTest, ADeathDuringDialogueDoesNotKeepTheSticksAway) {
    // The dialogue is opened and never closed: the mission fails while it has the sticks hidden.
    // The next mission must show them again without an end call.
    ScreenMission::_pInstance()->OnDialogueStart();
    EXPECT_FALSE(Screen("ScreenLayerJoystick")._pIsShowing());
    MissionController::OnMissionFail();
    StepSeconds(0.4f);
    Shoot("Dead");
    Press("ScreenDead", "Continue");
    ReturnAndStartAgain();

    EXPECT_TRUE(Screen("ScreenLayerJoystick")._pIsShowing());
    EXPECT_TRUE(Screen("ScreenLayerPositionMarkers")._pIsShowing());
}

TEST_F(HudTest, LeavingHomeDuringDialogueDoesNotKeepTheSticksAway) {
    MissionController::QuitMission();
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "ScreenHomeBase"; }));
    // As in the test above, no end of the dialogue is reported; going to the loadout and back must
    // be enough to bring the layers back.
    ScreenHomeBase::_pInstance()->OnDialogueStart();
    EXPECT_FALSE(Screen("ScreenLayerHomeBaseInventory")._pIsShowing());
    OpenLoadout();
    Press("ScreenOverlayMissionLoadout", "Close");
    Press("ScreenMissionSelect", "Close");

    EXPECT_TRUE(Screen("ScreenLayerJoystick")._pIsShowing());
    EXPECT_TRUE(Screen("ScreenLayerHomeBaseInventory")._pIsShowing());
}

TEST_F(HudTest, UsingOneOfSeveralUnitsLowersTheAmountAndTheLastTakesTheSlot) {
    InventoryItemData* card = Item("Keycard");
    // Three units of one item share a slot, so the first removal leaves x2 rather than dropping
    // the card.
    for (int unit = 0; unit < 3; ++unit) MissionController::AddInventoryItem(card);
    MissionController::RemoveInventoryItem(card->_pId());
    EXPECT_THAT(Items(), ElementsAre("KEYCARD", "x2"));
    MissionController::RemoveInventoryItem(card->_pId());
    EXPECT_THAT(Items(), ElementsAre("KEYCARD", "x1"));
    MissionController::RemoveInventoryItem(card->_pId());
    EXPECT_THAT(Items(), ElementsAre());

    // The unit added here is still held when the mission is quit, so the empty list at the end
    // shows that nothing is carried into the next one.
    MissionController::AddInventoryItem(card);
    EXPECT_THAT(Items(), ElementsAre("KEYCARD", "x1"));
    MissionController::QuitMission();
    ReturnAndStartAgain();
    EXPECT_THAT(Items(), ElementsAre());
}

TEST_F(HudTest, TheTaskListShowsProgressAndStartsAfreshWithEachMission) {
    // The words are those of the timber mission in ScreenFixture.cpp, in capitals. The two tasks
    // that are places to reach have no count.
    const std::vector<std::string> fresh{"FIND WOOD", "0/3", "RESCUE THE WORKERS", "0/2", "SEARCH THE WAREHOUSE",
                                         "GET HOME"};
    EXPECT_EQ(Tasks(), fresh);
    // The pinned ones are the two objectives of the mission's first step; the later steps get no
    // sign yet.
    EXPECT_THAT(PinnedTasks(), ElementsAre("FIND WOOD", "RESCUE THE WORKERS"));
    MissionController::AddInventoryItem(Item("Wood"));
    EXPECT_EQ(Tasks()[1], "1/3");
    MissionController::AddInventoryItem(Item("Wood"));
    MissionController::AddInventoryItem(Item("Wood"));
    // At 3/3 the wood task keeps its words but loses its count, so the next task's words move up
    // to index 1. Had the whole line gone, 0/2 would stand there.
    EXPECT_EQ(Tasks()[1], "RESCUE THE WORKERS");
    EXPECT_THAT(PinnedTasks(), ElementsAre("RESCUE THE WORKERS"));

    MissionController::QuitMission();
    ReturnAndStartAgain();
    EXPECT_EQ(Tasks(), fresh);
    EXPECT_THAT(PinnedTasks(), ElementsAre("FIND WOOD", "RESCUE THE WORKERS"));
}

TEST_F(HudTest, TheGaugesFollowThePlayerAndTheTeam) {
    const auto fill = [](const SceneObject& bar) { return bar.GetComponent<Image>()->FillAmount(); };
    const SceneObject& gain = Part("ScreenLayerXpBar", "Gain");
    const SceneObject& team = Part("ScreenLayerMissionTeam", "Team");
    EXPECT_FALSE(gain.IsActiveSelf());

    Player& player = *MissionSceneManager::_pInstance()->_pPlayer();
    // A quarter of the maximum is taken off, which gives the 0.75 expected of the bar below,
    // whatever the maximum is.
    player.TakeDamage(player._pMaxHealth() / 4, {}, eDamageCause::ZOMBIE_ATTACK, nullptr);
    PlayerSession::UpdatePlayerAmmo(13);
    // Adds the difference, so the player ends with 3 clips however many were there: with 1 in hand
    // it adds 2.
    PlayerSession::AddPlayerAmmoClip(3 - PlayerSession::GetNumPlayerAmmoClips());
    PlayerSession::AddPlayerXp(40);
    // Checked before stepping, since the gain shows at once and is gone again after the second
    // below.
    EXPECT_TRUE(gain.IsActiveSelf());
    MissionController::UpdateMissionProgressSurvivorHealth(0, 5);
    MissionController::UpdateMissionProgressSurvivorHealth(1, 0);
    for (const char* item : {"Wood", "Wood", "Wood", "Metal", "Grinder"})
        MissionController::AddInventoryItem(Item(item));
    StepSeconds(1);
    Shoot("Mission");

    EXPECT_FLOAT_EQ(fill(Part("ScreenLayerHealthBar", "Fill")), 0.75f);
    EXPECT_TRUE(Part("ScreenLayerAmmo", "Round13/Full").IsActiveInHierarchy());
    EXPECT_FALSE(Part("ScreenLayerAmmo", "Round14/Full").IsActiveInHierarchy());
    EXPECT_THAT(Texts(Part("ScreenLayerAmmo", "Clips")), ElementsAre("x3<size=50%>/12</size>"));
    EXPECT_THAT(Texts(Part("ScreenLayerXpBar", "Amount")), ElementsAre("40/100"));
    EXPECT_FALSE(gain.IsActiveSelf());
    ASSERT_EQ(team.ChildCount(), 2);
    EXPECT_FLOAT_EQ(fill(*team.Child(0).FindDescendant("Health")), 0.1f);
}

TEST_F(HudTest, TheClockCountsTwelveHoursAndAnEarlierGlideDoesNotOutliveAReset) {
    ScreenLayerTimeOfDay& clock = *ScreenLayerTimeOfDay::_pInstance();
    // Midnight is written as hour 0, not 12, while noon stays 12 and 13 becomes 1. Noon has to be
    // the last case, as the sun's height is read from it below.
    for (const auto& [hour, minute, text] : {std::tuple{0, 30, "0:30AM"}, {13, 5, "1:05PM"}, {12, 0, "12:00PM"}}) {
        clock.SetTime(hour, minute, true);
        EXPECT_THAT(Texts(clock.Object()), ElementsAre(text));
    }

    const RectTransform& sun = *Part("ScreenLayerTimeOfDay", "Sun").GetComponent<RectTransform>();
    const float atNoon = sun.AnchoredPosition().y;
    // This change glides. The jump back to noon may come while the glide is still under way, and
    // the sun must then be at noon a second later, not drifting on towards 22:00.
    clock.SetTime(22, 0, false);
    StepSeconds(1);
    EXPECT_LT(sun.AnchoredPosition().y, atNoon - 1);
    clock.SetTime(12, 0, true);
    StepSeconds(1);
    EXPECT_NEAR(sun.AnchoredPosition().y, atNoon, 0.01f);
}

TEST_F(HudTest, AMarkerPointsFromTheEdgeAtATargetOutOfViewAndGoesWithIt) {
    const SceneObject& markers = Part("ScreenLayerPositionMarkers", "Markers");
    SceneObject& target = SceneObject::Create("Target");
    ScreenLayerPositionMarkers::_pInstance()->AddMarker(&target);
    ScreenLayerPositionMarkers::_pInstance()->AddMarker(&target);
    ASSERT_EQ(markers.ChildCount(), 1);
    const SceneObject& marker = markers.Child(0);
    Step();
    EXPECT_FALSE(marker.IsActiveSelf());

    const Rect track = markers.GetComponent<RectTransform>()->ScreenRect();
    // Each case has the target's place relative to the camera, the expected spot as a share of the
    // track, and the way the pointer faces. The second lies behind the camera: dividing -5 by -10
    // gives a positive 0.5, which would put it on the right, yet the left edge is expected.
    const struct {
        Vector3 fromCamera;
        Vector2 edge;
        Vector3 pointing;
    } cases[] = {
        {{50, 0, 10}, {1, 0.5f}, Vector3::Right()},
        {{-5, 0, -10}, {0, 0.5f}, -Vector3::Right()},
        {{0, -50, 10}, {0.5f, 0}, -Vector3::Up()},
    };
    for (const auto& [fromCamera, edge, pointing] : cases) {
        target.SetPosition(Camera::Main()->Object().TransformPoint(fromCamera));
        Step();
        Shoot("Marker");
        EXPECT_TRUE(marker.IsActiveSelf());
        EXPECT_NEAR(Touches::CentreOf(marker).x, track.x + edge.x * track.width, 1);
        EXPECT_NEAR(Touches::CentreOf(marker).y, track.y + edge.y * track.height, 1);
        // A dot product above 0.99 allows about 8 degrees of error.
        EXPECT_GT(Vector3::Dot(marker.FindChild("Pointer")->Up(), pointing), 0.99f);
    }

    // No call removes the marker: the layer has to notice within one step that its target is gone.
    DestroyNow(&target);
    Step();
    EXPECT_EQ(markers.ChildCount(), 0);
}

TEST_F(HudTest, PinsThatPointOneWayAreCountedAsOneAndTheRestStandApartOffGoodNews) {
    const SceneObject& markers = Part("ScreenLayerPositionMarkers", "Markers");
    const Rect track = markers.GetComponent<RectTransform>()->ScreenRect();
    const Camera& camera = *Camera::Main();
    const Vector2 screen = Display::Size();
    const float pin = Part("ScreenLayerPositionMarkers", "Pointer").GetComponent<RectTransform>()->ScreenRect().width;
    // In pins from the middle: a point above the view stands on the top edge half as far out, as the edge is half as
    // far up, so the last two stand 1.4 pins from the first.
    std::vector<SceneObject*> targets;
    for (const float pins : {0.f, 0.1f, -0.1f, 2.8f, -2.8f}) {
        targets.push_back(&SceneObject::Create("Target"));
        targets.back()->SetPosition(camera.ScreenToWorldPoint({screen.x / 2 + pins * pin, screen.y * 1.5f, 10}));
        ScreenLayerPositionMarkers::_pInstance()->AddMarker(targets.back());
    }
    ASSERT_EQ(markers.ChildCount(), int(targets.size()));
    // Markers stand in the order in which their targets were added, so child i belongs to
    // targets[i].
    const auto pinOf = [&](size_t i) { return markers.Child(int(i)).FindChild("Pointer"); };
    // Measured anew at each call, since pins move and merge; one that is counted by another has
    // its pointer switched off and is skipped.
    const auto pins = [&] {
        std::vector<Rect> drawn;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (!pinOf(i)->IsActiveSelf()) continue;
            drawn.push_back(pinOf(i)->GetComponent<RectTransform>()->ScreenRect());
        }
        return drawn;
    };
    const auto expectApart = [](const std::vector<Rect>& drawn) {
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(drawn[i].Overlaps(drawn[j])) << i << " " << j;
        }
    };

    StepSeconds(0.5f);
    Shoot("Pins");
    // The first counts the two beside it, and shows their number for its icon; the two farther off stand alone.
    EXPECT_THAT(pins(), testing::SizeIs(3));
    for (size_t i : {1, 2}) EXPECT_FALSE(pinOf(i)->IsActiveSelf()) << i;
    // 0.95 allows about 18 degrees, as the outer pins may lean towards their targets.
    for (size_t i : {0, 3, 4}) EXPECT_GT(Vector3::Dot(pinOf(i)->Up(), Vector3::Up()), 0.95f) << i;
    const SceneObject& counter = markers.Child(0);
    EXPECT_EQ(Texts(*counter.FindChild("Count")), std::vector<std::string>{"3"});
    EXPECT_FALSE(counter.FindChild("Icon")->IsActiveSelf());
    EXPECT_TRUE(markers.Child(3).FindChild("Icon")->IsActiveSelf());
    EXPECT_FALSE(markers.Child(3).FindChild("Count")->IsActiveSelf());
    expectApart(pins());
    for (const Rect& drawn : pins()) EXPECT_NEAR(drawn.Center().y, track.YMax(), 1);

    // Frame by frame as the news swells in, and past its overshoot. It is laid out at the end of its first frame, when
    // it is all but clear; rounding may leave a pin a fraction of a pixel over it.
    ASSERT_TRUE(ScreenHelper::ShowScreen(&Screen("ScreenOverlayLevelUp"), true));
    Step();
    for (const float end = Time::UnscaledNow() + 0.8f; Time::UnscaledNow() < end;) {
        Step();
        for (const std::string_view part : {"Emblem", "Text"}) {
            const Rect news = Part("ScreenOverlayLevelUp", part).GetComponent<RectTransform>()->ScreenRect();
            // One pixel is taken off each side, so that a touch from rounding does not count as an
            // overlap.
            const Rect inside{news.x + 1, news.y + 1, news.width - 2, news.height - 2};
            for (const Rect& drawn : pins()) EXPECT_FALSE(drawn.Overlaps(inside)) << part << " " << Time::UnscaledNow();
        }
        expectApart(pins());
    }
    Shoot("PinsAndGoodNews");

    // The overlay must go by itself within 7 seconds; after that the pins belong on the top edge
    // again.
    ASSERT_TRUE(StepUntil([&] { return !Screen("ScreenOverlayLevelUp")._pIsShowing(); }, 7));
    StepSeconds(0.5f);
    for (const Rect& drawn : pins()) EXPECT_NEAR(drawn.Center().y, track.YMax(), 1);

    // One that moves off is drawn again, on its own, and the first counts one fewer.
    targets[1]->SetPosition(camera.ScreenToWorldPoint({screen.x * 0.1f, screen.y * 1.5f, 10}));
    StepSeconds(0.5f);
    EXPECT_TRUE(pinOf(1)->IsActiveSelf());
    EXPECT_EQ(Texts(*counter.FindChild("Count")), std::vector<std::string>{"2"});
    expectApart(pins());
}

TEST_F(HudTest, PinsRideTheEdgeOffTheRestOfTheHudFromFourByThreeToTwentyOneByNine) {
    SceneObject& target = SceneObject::Create("Target");
    ScreenLayerPositionMarkers::_pInstance()->AddMarker(&target);
    for (const char* item : {"Wood", "Metal", "Meds", "Keycard"}) MissionController::AddInventoryItem(Item(item));
    const SceneObject& camera = Camera::Main()->Object();
    const RectTransform& pins = *Part("ScreenLayerPositionMarkers", "Markers").GetComponent<RectTransform>();
    ASSERT_EQ(pins.Object().ChildCount(), 1);
    const RectTransform& pointer = *pins.Object().Child(0).FindChild("Pointer")->GetComponent<RectTransform>();
    const std::pair<std::string_view, std::string_view> panels[] = {
        {"ScreenLayerHealthBar", "Bar"},
        {"ScreenLayerXpBar", "Bar"},
        {"ScreenLayerXpBar", "Level"},
        {"ScreenLayerMissionTasks", "List"},
        {"ScreenLayerMissionTeam", "Team"},
        {"ScreenLayerTimeOfDay", "Chip"},
        {"ScreenLayerMissionInventory", "Items"},
        {"ScreenLayerSettingsButton", "Settings"},
        {"ScreenLayerAmmo", "Chip"},
        {"ScreenLayerJoystick", "Move/Base"},
        {"ScreenLayerJoystick", "Aim/Base"},
    };
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}, {2520, 1080}}) {
        Display::SetSize(width, height);
        Vector2 size;
        // Round the view, every 15 degrees from up.
        for (int step = 0; step < 24; ++step) {
            const float turn = float(step) * 15 * Math::kDegToRad;
            // Step 0 is straight up, step 6 right, step 12 down and step 18 left; the depth of 10
            // keeps the target in front of the camera but far to the side.
            target.SetPosition(camera.TransformPoint({50 * std::sin(turn), 50 * std::cos(turn), 10}));
            StepSeconds(0.3f);
            // The pin's tip and disc keep within its unturned square, wherever it points.
            if (step == 0) size = pointer.ScreenRect().Size();
            const Vector2 centre = pointer.ScreenRect().Center();
            const Rect drawn{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
            const std::string where =
                std::to_string(width) + "x" + std::to_string(height) + " at " + std::to_string(step * 15) + " degrees";
            EXPECT_TRUE(drawn.x > -1 && drawn.y > -1 && drawn.XMax() < width + 1 && drawn.YMax() < height + 1)
                << where << " " << drawn.x << "," << drawn.y << " " << drawn.width;
            for (const auto& [screen, panel] : panels) {
                const Rect covered = Part(screen, panel).GetComponent<RectTransform>()->ScreenRect();
                // An empty rectangle would overlap nothing, and the check after this one would
                // pass without proving anything.
                EXPECT_GT(covered.width * covered.height, 0) << screen << " " << panel;
                EXPECT_FALSE(drawn.Overlaps(covered)) << where << ": " << screen << " " << panel;
            }
            // Straight out of either side there is room on the edge, between the panels and the sticks.
            if (step == 6 || step == 18) {
                const Rect track = pins.ScreenRect();
                EXPECT_NEAR(drawn.Center().x, step == 6 ? track.XMax() : track.x, 1) << where;
                EXPECT_NEAR(drawn.Center().y, track.Center().y, drawn.height) << where;
            }
        }
    }
}

TEST_F(HudTest, PinsThatFindNoRoomOnTheirEdgeAreCountedByOneThere) {
    for (const char* item : {"Wood", "Metal", "Meds", "Keycard"}) MissionController::AddInventoryItem(Item(item));
    Display::SetSize(1024, 768);
    const Camera& camera = *Camera::Main();
    const SceneObject& markers = Part("ScreenLayerPositionMarkers", "Markers");
    // A dozen targets above the view, spread across it: more than the top edge holds between the panels.
    constexpr int kTargets = 12;
    // The targets sit at the middles of twelve equal strips: the first at 0.5/12 of the width,
    // about 43 pixels, the last at 11.5/12, about 981.
    for (int i = 0; i < kTargets; ++i) {
        SceneObject& target = SceneObject::Create("Target");
        const float across = (float(i) + 0.5f) / kTargets;
        target.SetPosition(camera.ScreenToWorldPoint({1024 * across, 768 * 1.5f, 10}));
        ScreenLayerPositionMarkers::_pInstance()->AddMarker(&target);
    }
    StepSeconds(0.5f);
    Shoot("PinsCrowded");
    const Rect track = markers.GetComponent<RectTransform>()->ScreenRect();
    int counted = 0;
    int drawn = 0;
    int standingOut = 0;
    for (int i = 0; i < markers.ChildCount(); ++i) {
        const SceneObject& marker = markers.Child(i);
        if (!marker.FindChild("Pointer")->IsActiveSelf()) continue;
        ++drawn;
        const SceneObject& count = *marker.FindChild("Count");
        // A pin without a number stands for its own target. Pins showing 7 and 4 beside a plain
        // one would make 12, so a lost target or one counted twice changes the sum.
        counted += count.IsActiveSelf() ? std::stoi(Texts(count).at(0)) : 1;
        const Rect pin = marker.FindChild("Pointer")->GetComponent<RectTransform>()->ScreenRect();
        if (std::abs(pin.Center().y - track.YMax()) > 1) ++standingOut;
    }
    EXPECT_EQ(counted, kTargets);
    EXPECT_LE(drawn, 3);
    EXPECT_LE(standingOut, 2);
}
