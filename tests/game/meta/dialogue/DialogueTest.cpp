/*
 * Plays dialogues at the home base and checks the typing, the order of lines, the HUD and where
 * the speech bubble stands. The tests go through AtHome, which stores a settled player and
 * launches into the scene, and most make a speaker from JSON with Speaker. They then step time,
 * tap, and read the result from the bubble's label or from its rectangles on the screen. The
 * placement tests first measure where the tail's tip lies relative to the speaker, or compare
 * directions, because the bubble itself may move.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiOrder.h"
#include "engine/ui/UiRegistry.h"
#include "game/characters/player/Player.h"
#include "game/meta/CampFixture.h"
#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/DialogueEntry.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/dialogue/DialogueSpeechBubble.h"
#include "game/meta/dialogue/GameEventBroadcaster.h"
#include "game/meta/ui/slots/ZombieXpText.h"
#include "game/missions/world/ExplosiveBarrel.h"

namespace {

class DialogueTest : public CampFixture {
protected:
    /// Runs `body` at the home base, once its HUD is up.
    void AtHome(const std::function<void()>& body) {
        // A launch of its own that has to come first: the saved look and finished tutorial let the
        // next launch lead to the home base.
        Settle();
        PlayFrom("HomeBase", [&] {
            ASSERT_TRUE(StepUntil(HasSticks));
            StepSeconds(1);
            body();
        });
    }

    // Puts a handler on a child of a new object. The argument is spliced into the JSON list as it
    // stands, so it may hold several dialogues parted by commas, or be empty for a handler without
    // any. The doubled braces are fmt's escape for single ones.
    DialogueHandler& Speaker(std::string_view dialogues) {
        SceneObject& speaker = Spawn(fmt::format(
            R"({{"children": [{{"components": {{"DialogueHandler": {{"_dialogueData": [{}]}}}}}}]}})", dialogues));
        DialogueHandler& handler = *speaker.GetComponentInChildren<DialogueHandler>();
        handler._OnDialogueComplete.Subscribe([this] { ++_completions; });
        return handler;
    }

    static Label& LabelOf(const DialogueHandler& handler) {
        // Inactive objects are included because Line also asks for the label while the bubble is
        // hidden.
        return *handler._pSpeechBubble()->Object().GetComponentInChildren<Label>(Inactive::Include);
    }
    /// Empty while the bubble is hidden.
    static std::string Line(const DialogueHandler& handler) {
        // The label gives the text in capitals, so a line written as "Next" is compared with
        // "NEXT".
        return LabelOf(handler).IsActiveAndEnabled() ? LabelOf(handler).GetText() : "";
    }
    static bool HasSticks() { return Shows("ScreenLayerJoystick"); }

    void FinishLine() {
        // Gives a short line time to be typed out, so that the one tap dismisses it instead of
        // finishing the typing. A longer line needs more waiting before this call. The half second
        // afterwards lets the next line or the HUD appear.
        StepSeconds(1);
        TapScreen();
        StepSeconds(0.5f);
    }

    // Counts for all speakers of a test together. It starts at zero in each test, since GoogleTest
    // builds a new fixture object for each.
    int _completions = 0;
};

TEST_F(DialogueTest, ATapFinishesTheTypingAndOnlyTheNextDismissesTheLine) {
    AtHome([&] {
        DialogueHandler& speaker = Speaker(
            R"({"_dialogue": [{"_dialogueText": ["A line of <color=red>thirty</color> characters..", "Next"]}]})");
        // One character appears per frame, so ten frames show ten.
        Step(10);
        EXPECT_EQ(LabelOf(speaker).VisibleCharacters(), 10);

        TapScreen();
        StepSeconds(0.1f);
        // The colour tags are not counted: "A line of " has 10 characters, "thirty" 6 and "
        // characters.." 13, which makes 29. That the line is still there also shows that the first
        // tap did not dismiss it.
        EXPECT_EQ(LabelOf(speaker).VisibleCharacters(), 29);
        // Without another tap the line has to stay, however long the wait.
        StepSeconds(2);
        EXPECT_THAT(Line(speaker), testing::StartsWith("A LINE OF"));

        FinishLine();
        EXPECT_EQ(Line(speaker), "NEXT");
        EXPECT_FALSE(HasSticks());
        FinishLine();
        EXPECT_EQ(Line(speaker), "");
        EXPECT_TRUE(HasSticks());
        EXPECT_EQ(_completions, 1);
    });
}

TEST_F(DialogueTest, ALineStandsInFrontOfAnXpTextAndATapRingNearerTheView) {
    AtHome([&] {
        const DialogueHandler& speaker = Speaker(R"({"_dialogue": [{"_dialogueText": ["Over here"]}]})");
        StepSeconds(0.5f);
        const SceneObject& bubble = speaker._pSpeechBubble()->Object();
        const Vector3 view = Camera::Main()->Object().Position();
        // Halfway between the camera and the bubble, so by distance alone the text and the ring
        // would both be drawn over the line.
        const Vector3 nearer = (view + bubble.Position()) * 0.5f;
        Spawn(R"({"template": "templates/ui/ZombieXpText"})").SetPosition(nearer);
        SceneObject& barrel = Spawn(R"({"template": "templates/world/Barrel"})");
        barrel.SetPosition(nearer);
        Step();
        barrel.FindChild("Whole/TapUi")->SetActive(true);

        // What the world's canvases draw comes before all that the screen's draw.
        UiOrder order;
        const auto isIn = [&](UiOrder::Space space, const auto& isOf) {
            return std::ranges::any_of(order.Collect(space),
                                       [&](const UiOrder::Entry& entry) { return isOf(entry.rectangle->Object()); });
        };
        const auto isXp = [](const SceneObject& object) { return object.GetComponentInParent<ZombieXpText>(); };
        EXPECT_TRUE(isIn(UiOrder::Space::World, isXp));
        EXPECT_FALSE(isIn(UiOrder::Space::Screen, isXp));

        // Among the screen's, the ring comes before the line, and the line before the screens themselves.
        std::optional<size_t> firstOfLine;
        std::optional<size_t> lastOfLine;
        std::optional<size_t> lastOfRing;
        std::optional<size_t> firstOfScreens;
        const auto drawn = order.Collect(UiOrder::Space::Screen);
        for (size_t i = 0; i < drawn.size(); ++i) {
            const SceneObject& object = drawn[i].rectangle->Object();
            // The last index is overwritten at each hit and the first is set just once, so one
            // pass finds both ends of a group.
            if (object.GetComponentInParent<ExplosiveBarrel>()) lastOfRing = i;
            if (object.GetComponentInParent<DialogueSpeechBubble>()) {
                if (!firstOfLine) firstOfLine = i;
                lastOfLine = i;
            }
            if (drawn[i].root->isOnScreen && !firstOfScreens) firstOfScreens = i;
        }
        // lastOfLine needs no test of its own, because it is set whenever firstOfLine is.
        ASSERT_TRUE(firstOfLine && lastOfRing && firstOfScreens);
        EXPECT_GT(*firstOfLine, *lastOfRing);
        EXPECT_LT(*lastOfLine, *firstOfScreens);
    });
}

TEST_F(DialogueTest, ABubbleStandsAsideFromThePlayerAndItsTailStillPointsAtTheSpeaker) {
    AtHome([&] {
        const DialogueHandler& speaker = Speaker(R"({"_dialogue": [{"_dialogueText": ["Here they come! Tap it."]}]})");
        SceneObject& voice = speaker.Object();
        const Camera& camera = *Camera::Main();
        const auto onScreen = [&](Vector3 point) { return camera.WorldToScreenPoint(point).XY(); };
        const auto body = [&] {
            return speaker._pSpeechBubble()->Object().FindChild("Canvas/Bubble")->GetComponent<RectTransform>();
        };
        const auto tip = [&] {
            const SceneObject& tail = *speaker._pSpeechBubble()->Object().FindChild("Canvas/Bubble/Tail");
            // The tip is a fixed point in the tail's own space, 39 below its origin, so it follows
            // when the tail moves or turns.
            return onScreen(tail.TransformPoint({0, -39, 0}));
        };
        const auto feet = [&] { return ThePlayer().Object().Position(); };

        // Six units aside from the player the bubble has no reason to move, so its body stands
        // centred over the speaker.
        voice.SetPosition(feet() + Vector3{6, 2.3f, 0});
        StepSeconds(1);
        EXPECT_NEAR(body()->ScreenRect().Center().x, onScreen(voice.Position()).x, 1);
        // The tip's usual offset from the speaker, in pixels. The cases below expect the same
        // offset after the body has moved away.
        const Vector2 below = tip() - onScreen(voice.Position());

        for (const float across : {0.0f, 0.4f, -0.4f}) {
            SCOPED_TRACE(across);
            // Now the speaker is at most 0.4 to the side of the player, so a centred bubble would
            // cover them.
            voice.SetPosition(feet() + Vector3{across, 2.3f, -2});
            StepSeconds(1);
            const Rect shown = body()->ScreenRect();
            // The body must have moved by more than 50 pixels, while the points at three heights
            // of the player stay uncovered and the tip stays within a pixel of its place.
            EXPECT_GT(std::abs(shown.Center().x - onScreen(voice.Position()).x), 50);
            for (const float height : {0.2f, 1.0f, 1.8f}) {
                EXPECT_FALSE(shown.Contains(onScreen(feet() + Vector3::Up() * height))) << height;
            }
            EXPECT_LT(Vector2::Distance(tip(), onScreen(voice.Position()) + below), 1);
        }

        // Beside the player, the body goes to the side of the one who speaks, even from the other side, and the tail
        // does not cross the player's body. On a wide screen, where both sides have room.
        Display::SetSize(2400, 1080);
        voice.SetPosition(feet() + Vector3{6, 2.3f, 0});
        StepSeconds(1);
        // Measured anew, because the offset in pixels changes with the size of the display.
        const Vector2 wideBelow = tip() - onScreen(voice.Position());
        std::optional<KeptFigure> figure;
        for (const KeptFigure& kept : Engine::Get<UiRegistry>().figures) {
            if (kept.feet.Get() == &ThePlayer().Object()) figure = kept;
        }
        ASSERT_TRUE(figure);
        // This alters a copy, not the registry's figure. Without the ring, the rectangle is that
        // of the player's body, which is what the tail must not cross.
        figure->ringRadius = 0;
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(side);
            voice.SetPosition(feet() + camera.Object().Right() * (1.3f * side) + Vector3::Up());
            StepSeconds(1);
            const Rect player = figure->OnScreen(camera).value();
            const Rect shown = body()->ScreenRect();
            // Makes sure that the case is what it claims: the speaker is seen beyond the player's
            // edge on the wanted side. On the left the difference is negative, and multiplying by
            // -1 makes it positive, so one comparison serves both sides.
            ASSERT_GT((onScreen(voice.Position()).x - player.Center().x) * side, player.width / 2);
            EXPECT_TRUE(side > 0 ? shown.x >= player.XMax() : shown.XMax() <= player.x);
            EXPECT_LT(Vector2::Distance(tip(), onScreen(voice.Position()) + wideBelow), 1);
            const SceneObject& tail = *speaker._pSpeechBubble()->Object().FindChild("Canvas/Bubble/Tail");
            const Vector2 root = onScreen(tail.TransformPoint({}));
            // Samples the line from the tail's root to its tip in steps of a tenth, since the ends
            // alone could miss a crossing in between.
            for (float along = 0; along <= 1; along += 0.1f) {
                EXPECT_FALSE(player.Contains(root + (tip() - root) * along)) << along;
            }
        }
    });
}

/// Slid onto the screen from where the one who speaks stands, past an edge or the margin at the top, a bubble keeps off
/// the HUD's panels, and its tail leaves the edge that faces the speaker and points at them.
TEST_F(DialogueTest, ABubbleSlidOntoTheScreenKeepsOffThePanelsAndItsTailTurnsToTheSpeaker) {
    AtHome([&] {
        const DialogueHandler& speaker =
            Speaker(R"({"_dialogue": [{"_dialogueText": ["Here they come! Tap the red barrel. It only hurts them."],
                                       "_hideHud": false}]})");
        SceneObject& voice = speaker.Object();
        const Camera& camera = *Camera::Main();
        const auto onScreen = [&](Vector3 point) { return camera.WorldToScreenPoint(point).XY(); };
        const SceneObject& bubble = speaker._pSpeechBubble()->Object();
        const SceneObject& tail = *bubble.FindChild("Canvas/Bubble/Tail");
        const auto tip = [&] { return onScreen(tail.TransformPoint({0, -39, 0})); };
        voice.SetPosition(ThePlayer().Object().Position() + Vector3{6, 2.3f, 0});
        StepSeconds(1);
        const Vector2 below = tip() - onScreen(voice.Position());
        // The depth is kept for turning pixels back into a world position at the same distance
        // from the camera.
        const float depth = camera.WorldToScreenPoint(voice.Position()).z;

        const Vector2 screen = camera.PixelSize();
        const struct {
            const char* where;
            // The place in pixels where the tip would be if the bubble were not held on the
            // screen, with y counted upwards from the bottom. On a view 1000 high, -0.6 means 600
            // below the lower edge.
            Vector2 seen;
            bool isAbove;
        } cases[] = {
            {"far below, past the aim stick", {screen.x * 0.9f, -screen.y * 0.6f}, false},
            {"below and to the left, past the margin", {-screen.x * 0.1f, -screen.y * 0.3f}, false},
            {"above the margin at the top", {screen.x * 0.5f, screen.y * 0.97f}, true},
        };
        for (const auto& [where, seen, isAbove] : cases) {
            SCOPED_TRACE(where);
            // Works backwards from the wanted tip. The tip lies at the speaker plus "below", so
            // the speaker has to be seen at "seen" minus "below".
            voice.SetPosition(camera.ScreenToWorldPoint(Vector3::FromXY(seen - below, depth)));
            StepSeconds(1);
            const Vector2 root = onScreen(tail.TransformPoint({}));
            const Vector2 pointing = (tip() - root).Normalized();
            EXPECT_EQ(pointing.y > 0, isAbove);
            // Both vectors have length one, so their product is the cosine of the angle between
            // them. Being greater than the cosine of 3 degrees means that the tail points at the
            // spot to within 3 degrees.
            EXPECT_GT(Vector2::Dot(pointing, (seen - root).Normalized()), std::cos(3 * Math::kDegToRad));

            const Rect body = bubble.FindChild("Canvas/Bubble")->GetComponent<RectTransform>()->ScreenRect();
            const Rect tailShown = tail.GetComponent<RectTransform>()->ScreenRect();
            for (const Ref<KeepClear>& clear : Engine::Get<UiRegistry>().clears) {
                // A panel that is not shown takes up no room, so it must not count against the
                // bubble.
                if (!clear->IsOnScreen()) continue;
                clear->ForEachScreenRect([&](Rect panel) {
                    EXPECT_FALSE(panel.Overlaps(body) || panel.Overlaps(tailShown)) << clear->Object().Path();
                });
            }
        }
    });
}

/// One who speaks from near the top of the view, where the margin holds the bubble down onto them, keeps their head and
/// body in view: the bubble stands beside them where the room has space, else below them, with its tail turned toward
/// them, and it stays where it stands.
TEST_F(DialogueTest, ABubbleHeldDownByTheTopMarginStandsOffTheOneWhoSpeaks) {
    AtHome([&] {
        SceneObject& voice = Spawn(R"({"children": [{"components": {"DialogueHandler": {
            "_speechBubbleOffset": [0, 2.5, 0],
            "_dialogueData": [{"_dialogue": [{"_dialogueText": ["Don't shoot! I only drive the bus."]}]}]}}}]})");
        const DialogueHandler& speaker = *voice.GetComponentInChildren<DialogueHandler>();
        const Camera& camera = *Camera::Main();
        const auto onScreen = [&](Vector3 point) { return camera.WorldToScreenPoint(point).XY(); };
        const SceneObject& bubble = speaker._pSpeechBubble()->Object();
        const SceneObject& tail = *bubble.FindChild("Canvas/Bubble/Tail");
        const auto body = [&] {
            return bubble.FindChild("Canvas/Bubble")->GetComponent<RectTransform>()->ScreenRect();
        };
        const auto tip = [&] { return onScreen(tail.TransformPoint({0, -39, 0})); };
        const Vector3 feet = ThePlayer().Object().Position();
        const Vector3 across = camera.Object().Right();
        // The camera's forward direction laid flat on the ground, so that moving the speaker away
        // does not also lift or sink them.
        const Vector3 away = Vector3{camera.Object().Forward().x, 0, camera.Object().Forward().z}.Normalized();

        const struct {
            const char* where;
            Vector2 size;
            // How far the speaker stands to the right of the player, as the camera sees it, in
            // world units. Together with the display's size it decides whether there is room
            // beside them.
            float aside;
            bool isBeside;
        } cases[] = {
            {"on a wide screen, beside them", {2400, 1080}, 0, true},
            {"at the right, beside them on the left", {1280, 720}, 4, true},
            {"on a narrow screen, below them", {1024, 768}, 3.2f, false},
        };
        for (const auto& [where, size, aside, isBeside] : cases) {
            SCOPED_TRACE(where);
            Display::SetSize(size.x, size.y);
            // So far up the view that a bubble above their head would reach into the margin at the top.
            float ahead = 4;
            voice.SetPosition(feet + across * aside + away * ahead);
            StepSeconds(0.2f);
            // Moves the speaker away by a quarter unit at a time until the point 2.5 above them,
            // the bubble's offset, is seen at 70 percent of the height. No frame passes meanwhile.
            // The limit of 40 ends the search after at most 144 moves from the start at 4.
            while (onScreen(voice.Position() + Vector3::Up() * 2.5f).y < size.y * 0.7f && ahead < 40) {
                voice.SetPosition(feet + across * aside + away * (ahead += 0.25f));
            }
            StepSeconds(1);
            const Rect shown = body();
            // Twelve points, four heights by three places across, stand for the head and body that
            // must stay uncovered.
            for (const float height : {0.0f, 0.8f, 1.6f, 2.1f}) {
                for (const float side : {-0.4f, 0.0f, 0.4f}) {
                    const Vector2 point = onScreen(voice.Position() + Vector3::Up() * height + across * side);
                    EXPECT_FALSE(shown.Contains(point)) << height << " " << side;
                }
            }
            const Vector2 head = onScreen(voice.Position() + Vector3::Up() * 2.1f);
            // With y counted upwards, a bubble beside the speaker reaches higher than their feet,
            // and one below them ends underneath.
            EXPECT_EQ(shown.YMax() > onScreen(voice.Position()).y, isBeside);
            const Vector2 root = onScreen(tail.TransformPoint({}));
            // Looser than an exact aim: 0.8 allows about 37 degrees between the tail and the
            // direction to the head.
            EXPECT_GT(Vector2::Dot((tip() - root).Normalized(), (head - root).Normalized()), 0.8f);
            const Vector2 screen = camera.PixelSize();
            EXPECT_TRUE(shown.x >= 0 && shown.XMax() <= screen.x && shown.y >= 0 && shown.YMax() <= screen.y);

            // It stays where it stands, frame after frame.
            for (int frame = 0; frame < 30; ++frame) {
                Step();
                // Compared with the place at the start and not with the frame before, so a slow
                // drift adds up and is noticed.
                ASSERT_LT(Vector2::Distance(body().Min(), shown.Min()), 1) << frame;
            }
        }
    });
}

TEST_F(DialogueTest, DialoguesFollowInTurnAndOnlyTheLastCompletes) {
    AtHome([&] {
        // The empty entry and the null must be passed over, so "One" shows first. It ends by its
        // own delay of one second without a tap, and the second dialogue then waits for its event.
        DialogueHandler& speaker = Speaker(R"(
            {"_dialogue": [{}, null, {"_dialogueText": ["One"], "_continueAction": "TIMER_DELAY", "_continueDelay": 1}]},
            {"_startAction": "GAME_EVENT", "_startEventListener": "data/events/GiveAmmoListener",
             "_dialogue": [{"_dialogueText": ["Two"]}]},
            {"_dialogue": [{"_dialogueText": ["Three"]}]})");
        // At 0.9 seconds the delay still runs, and at 1.2 it is over.
        StepSeconds(0.9f);
        EXPECT_EQ(Line(speaker), "ONE");
        StepSeconds(0.3f);
        EXPECT_EQ(Line(speaker), "");

        // No frame is stepped after the broadcast, so the line has to appear within the call
        // itself.
        Content::Load<GameEventBroadcaster>("data/events/GiveAmmo").Broadcast();
        EXPECT_EQ(Line(speaker), "TWO");
        FinishLine();
        EXPECT_EQ(Line(speaker), "THREE");
        // Two of the three dialogues have ended by now, but completion belongs to the whole list.
        EXPECT_EQ(_completions, 0);
        FinishLine();
        EXPECT_EQ(_completions, 1);
    });
}

TEST_F(DialogueTest, TheHudStaysAwayUntilTheAnswerEndsUnlessNobodyCanGiveIt) {
    AtHome([&] {
        const DialogueHandler& player = *ThePlayer().Object().GetComponentInChildren<DialogueHandler>();
        Speaker(R"({"_dialogue": [{"_dialogueText": ["Well?"], "_otherResponse": {
            "_handlerId": "Player", "_conversantId": "MissionGiver", "_blockMovement": true, "_blockRotation": true,
            "_playAnimation": false, "_dialogueText": ["Yes."]}}]})");
        SceneObject& giver = DialogueEntry::GetHandlerById("MissionGiver")->_pOwner()->Object();
        // Raised so that the direction to the giver also points upwards. The player has to turn
        // towards them and still stay level, which the check of Forward().y below shows.
        giver.SetPosition(giver.Position() + Vector3{0, 1.5f, 0});
        FinishLine();
        // Leaves time for the answer to be typed and for the player to turn.
        StepSeconds(1);
        Shoot("answer");
        EXPECT_EQ(Line(player), "YES.");
        EXPECT_TRUE(ThePlayer()._pIsMovementBlocked());
        EXPECT_LT(ThePlayer().Object().Forward().x, -0.5f);
        EXPECT_NEAR(ThePlayer().Object().Forward().y, 0, 1e-4f);
        EXPECT_FALSE(HasSticks());
        FinishLine();
        EXPECT_FALSE(ThePlayer()._pIsMovementBlocked() || ThePlayer()._pIsTalking());
        EXPECT_TRUE(HasSticks());

        // No handler has this id, so the answer cannot be given and the HUD must come back after
        // the question alone.
        Speaker(R"({"_dialogue": [{"_dialogueText": ["Hello?"],
                                   "_otherResponse": {"_handlerId": "Nobody", "_dialogueText": ["Boo."]}}]})");
        FinishLine();
        EXPECT_TRUE(HasSticks());
    });
}

TEST_F(DialogueTest, StartingAgainLeavesOneTypewriterRunning) {
    AtHome([&] {
        DialogueHandler& speaker = Speaker(R"({"_dialogue": [{"_dialogueText": ["One", "Two", "Three"]}]})");
        // Two frames in, the first line is still being typed when the dialogue is started again.
        Step(2);
        speaker.StartDialogue();
        FinishLine();
        // One tap has to lead from the first line to the second. If the earlier run went on beside
        // the new one, the lines could get out of step.
        EXPECT_EQ(Line(speaker), "TWO");
    });
}

TEST_F(DialogueTest, MissingPiecesHoldNothingUp) {
    // Written before the launch, so that the game loads an empty object in place of the bubble,
    // without label, body or tail.
    WriteContent("resources/DialogueSpeechBubble.json", "{}");
    AtHome([&] {
        // The list of dialogues is empty, so starting has nothing to play and must not report a
        // completion.
        DialogueHandler& speaker = Speaker("");
        speaker.StartDialogue();
        EXPECT_EQ(_completions, 0);

        // This time there is a dialogue, but no bubble to show it in. It has to complete within
        // the call, as no frame passes before the count is checked.
        speaker.StartDialogue(&Content::Load<DialogueData>("data/dialogue/WelcomeBack"));
        EXPECT_EQ(_completions, 1);
        EXPECT_FALSE(DialogueHandler::_pIsAnyDialogueShowing());
        EXPECT_TRUE(StepUntil(HasSticks));

        // The spawned object carries nothing but the handler, so a start by interaction has no
        // trigger to wait for. That is reported in the log, and the test takes the error from
        // there.
        Speaker(R"({"_startAction": "PLAYER_INTERACTION"})");
        EXPECT_TRUE(_log.TakeError("no InteractionTrigger"));
    });
}

}  // namespace
