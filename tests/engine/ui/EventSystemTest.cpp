/*
 * Sends fingers, keys and the wheel through the event system and checks which component hears
 * them. Show builds a small screen from JSON, Touches plays the input, and the results are read
 * from click counts, from the letters a Pad collects or from where a rectangle lies. The numbers
 * rest on a screen of 1000 by 500 with y running upward, so (500, 250) is the centre. A press ties
 * a pointer to its target, and many of the tests are about when that tie holds and when it ends.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTest.h"
#include "support/Touches.h"

namespace {

/// Notes what it hears: 'v' for down, '~' for a drag and '^' for up.
class Pad : public Component, public IPressHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += 'v'; }
    void OnPointerUp(const PointerEvent&) override { heard += '^'; }
    void OnDrag(const PointerEvent& event) override {
        heard += '~';
        // The way is measured from where the press began, not from the last event, so it gives the
        // whole deflection of a stick.
        reach = event.position - event.pressPosition;
    }

    std::string heard;
    Vector2 reach;
};

// A list without brackets, so that a test can append more objects to it. Cover starts inactive,
// and it lies over both pads once it is switched on.
const std::string kSticks = R"(
    {"name": "Left", "components": {"RectTransform": {"anchor": "left", "size": [200, 200]}, "Pad": {}, "KeyThumb": {}}},
    {"name": "Right", "components": {"RectTransform": {"anchor": "right", "size": [200, 200]}, "Pad": {},
                                     "KeyThumb": {"keys": "arrows"}}},
    {"name": "Cover", "active": false, "components": {"Button": {}}})";

class EventSystemTest : public UiTest {
protected:
    void Boot() override { Types::Register<Pad>(); }

    void CountClicks(std::string_view name) {
        Get<Button>(name)._OnClick.Listeners().Subscribe([this] { ++_clicks; });
    }

    Touches _touches;
    int _clicks = 0;
};

TEST_F(EventSystemTest, AButtonClicksOnlyWhenTheFingerLiftsFromIt) {
    Show(R"({"name": "Go", "components": {"RectTransform": {"size": [100, 100]}, "Button": {}}},
            {"name": "Caption", "components": {"Label": {"text": "lies over it"}}})");
    CountClicks("Go");
    _touches.Tap(Find("Go"));
    // The button reaches 50 to each side of its centre. Lifting after 40 is still on it and
    // clicks, while lifting after 60 is not. The caption lies on top but takes no touches.
    _touches.Drag(Find("Go"), {40, 0});
    EXPECT_EQ(_clicks, 2);

    _touches.Drag(Find("Go"), {60, 0});
    Get<Button>("Go").SetInteractable(false);
    _touches.Tap({500, 250});
    EXPECT_EQ(_clicks, 2);
}

TEST_F(EventSystemTest, SortingOrderMasksAndGroupsDecideWhatIsHit) {
    Show(R"({"name": "Front", "components": {"RectTransform": {"anchor": "left", "size": [100, 500]},
                                             "Canvas": {"order": 1}, "Image": {"blocksTouch": true}}},
            {"name": "Back", "components": {"Button": {}}},
            {"components": {"RectTransform": {"size": [100, 100]}, "Mask": {}}, "children": [
                {"name": "Masked", "components": {"RectTransform": {"size": [400, 400]}, "Button": {}}}]},
            {"components": {"CanvasGroup": {"touchable": false}}, "children": [{"components": {"Button": {}}}]})");
    EventSystem& events = *EventSystem::Current();
    // Back comes later in the list and fills the screen, yet the canvas with the higher order
    // wins.
    EXPECT_EQ(events.HitAt({50, 250}), &Find("Front"));
    EXPECT_EQ(events.HitAt({500, 250}), &Find("Masked"));
    // The masked button reaches from x = 300 to 700, but its mask shows just 450 to 550. A touch
    // at 600 goes past it, and also past the last button, whose group is not touchable.
    EXPECT_EQ(events.HitAt({600, 250}), &Find("Back"));
    // The centre of Back is covered by Masked, so a finger aimed there would hit something else.
    EXPECT_FALSE(Touches::CanTap(Find("Back")));

    Get<Canvas>("Front").SetEnabled(false);
    EXPECT_EQ(events.HitAt({50, 250}), &Find("Back"));
}

TEST_F(EventSystemTest, AWorldCanvasIsTouchedThroughTheMainCamera) {
    Show("");
    // From height 8 and 8 behind, a tilt of 45 degrees points the camera at the world's origin.
    // The screen centre therefore misses the button, which is 1 unit wide and sits at x = 2.
    Spawn(R"({"tag": "MainCamera", "position": [0, 8, -8], "rotation": [45, 0, 0], "components": {"Camera": {}}})");
    _root = &Spawn(
        R"({"position": [2, 0, 0], "scale": 0.01, "components": {"Canvas": {"mode": "world", "faceCamera": true}},
                       "children": [{"name": "Go", "components": {"RectTransform": {"size": [100, 100]}, "Button": {}}}]})");
    CountClicks("Go");
    _touches.Tap(Find("Go"));
    _touches.Tap({500, 250});
    EXPECT_EQ(_clicks, 1);
}

TEST_F(EventSystemTest, EachFingerKeepsToWhatItPressed) {
    Show(kSticks);
    _touches.Down(Find("Left"), 0);
    _touches.Down(Find("Right"), 1);
    _touches.Tap({50, 250});
    // Finger 0 moves from the middle of Left to the middle of Right, yet Left still gets the drag.
    // The tap on Left before it adds nothing, as that pad is already held.
    _touches.MoveBy({800, 0}, 0);
    _touches.Up(1);
    EXPECT_EQ(Get<Pad>("Left").heard, "v~");
    EXPECT_EQ(Get<Pad>("Right").heard, "v^");
}

TEST_F(EventSystemTest, AClickMayDisableTheSystemAndDestroyItsButton) {
    Show(kSticks + R"(, {"name": "Go", "components": {"RectTransform": {"size": [100, 100]}, "Button": {}}})");
    // The handler pulls the system and the button away while the click is still being handled.
    // Both held pads must be released by this, or their sticks would stay pushed for good.
    Get<Button>("Go")._OnClick.Listeners().Subscribe([this] {
        EventSystem::Current()->SetEnabled(false);
        DestroyNow(&Find("Go"));
    });
    _touches.Down(Find("Left"));
    _touches.KeyDown(Key::Up);
    _touches.Tap(Find("Go"));
    // The finger is still down, but with the system disabled its movement must not add another
    // '~'.
    _touches.MoveBy({10, 0});
    EXPECT_EQ(Get<Pad>("Left").heard, "v^");
    EXPECT_EQ(Get<Pad>("Right").heard, "v~^");
}

TEST_F(EventSystemTest, KeysPressTheirStickAndDragItToTheRim) {
    Show(kSticks);
    const Pad& left = Get<Pad>("Left");
    _touches.KeyDown(Key::W);
    // The pad is 200 wide, so its rim lies 100 from the centre.
    EXPECT_EQ(left.reach, (Vector2{0, 100}));
    // The key presses the pad without passing as a touch: code that asks Input sees no pointer.
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_EQ(Input::TouchCount(), 0);

    _touches.KeyDown(Key::A);
    // Two keys together still reach only the rim, so each axis gets 100 * 0.707.
    EXPECT_NEAR(left.reach.x, -70.7, 0.1);
    _touches.KeyUp(Key::A);
    _touches.KeyUp(Key::W);
    // The press comes with its first drag, then one more for adding A and one for letting it go.
    // Releasing W, the last key, lifts the thumb.
    EXPECT_EQ(left.heard, "v~~~^");
    EXPECT_EQ(Get<Pad>("Right").heard, "");
}

TEST_F(EventSystemTest, AKeyThumbWaitsForItsStickAndReachesNothingElse) {
    Show(kSticks);
    CountClicks("Cover");
    const Pad& left = Get<Pad>("Left");
    Find("Cover").SetActive(true);
    _touches.Stroke(Key::D);
    // The key stays down from here on. While the cover lies over the stick, neither the stick nor
    // the cover's button may hear it.
    _touches.KeyDown(Key::D);
    EXPECT_EQ(left.heard, "");
    EXPECT_EQ(_clicks, 0);

    Find("Cover").SetActive(false);
    Step();
    Find("Left").SetActive(false);
    Step(2);
    Find("Left").SetActive(true);
    Step();
    // The held key presses the stick once it is uncovered and again once it is back. There is no
    // '^' between the two, because the pad was inactive when it was let go.
    EXPECT_EQ(left.heard, "v~v~");

    Find("Left").SetActive(false);
    Find("Left").SetActive(true);
    Step(2);
    // Here the pad is off and on again within one frame, so it is active when the old press ends
    // and does hear the '^' before the new press.
    EXPECT_TRUE(left.heard.ends_with("^v~")) << left.heard;
}

TEST_F(EventSystemTest, ASliderFollowsTheFingerAndPassesItsValueOn) {
    Show(R"({"name": "Volume", "components": {"RectTransform": {"size": [400, 50]}, "Slider": {
                 "max": 2, "fill": "./Fill", "onChange": [{"target": "/Echo", "method": "SetValue"}]}},
             "children": [{"name": "Fill", "components": {"RectTransform": {}}}]},
            {"name": "Echo", "components": {"RectTransform": {"anchor": "top"}, "Slider": {"max": 9}}})");
    _touches.Down({400, 250});
    // The slider spans x from 300 to 700. A touch at 400 is a quarter of the way, and a quarter of
    // 2 is 0.5, which is passed on as a value and not as a share of Echo's own range.
    EXPECT_FLOAT_EQ(Get<Slider>("Echo").Value(), 0.5f);
    EXPECT_TRUE(LiesAt("Fill", {300, 225, 100, 50}));
    _touches.MoveTo({990, 10});
    // The finger has left the slider both sideways and downward but still holds it, and the value
    // stops at its maximum.
    EXPECT_EQ(Get<Slider>("Volume").Value(), 2);
}

TEST_F(EventSystemTest, AScrollViewTakesADragFromItsButtonsAndStopsAtItsEnds) {
    Show(R"({"components": {"RectTransform": {"size": [200, 200]}, "ScrollView": {}, "Mask": {}}, "children": [
        {"name": "List", "components": {"RectTransform": {"anchor": "stretchTop"}, "ColumnLayout": {}}, "children": [
            {"name": "Go", "components": {"RectTransform": {"size": [0, 150]}, "Button": {}}},
            {"components": {"RectTransform": {"size": [0, 150]}}}]}]})");
    // Scrolling has to work while the game is paused.
    Time::SetScale(0);
    CountClicks("Go");
    // Moving by 4 is too little to count as scrolling, so the button keeps its click.
    _touches.Drag(Find("Go"), {0, 4}, 2);
    EXPECT_EQ(_clicks, 1);

    _touches.Drag(Find("Go"), {0, 60}, 4);
    StepSeconds(2);
    EXPECT_EQ(_clicks, 1);
    // The list is 300 high in a window of 200, so it can move by 100, from y = 50 to 150. The drag
    // covers 60, and the list glides on by itself until it stops at the end.
    EXPECT_TRUE(LiesAt("List", {400, 150, 200, 300}));

    _touches.Script().TurnWheel({500, 250}, 3);
    Step();
    EXPECT_TRUE(LiesAt("List", {400, 50, 200, 300}));
}

TEST_F(EventSystemTest, AnInputFieldEditsWhileFocusedAndOnlyCopiesWhenReadOnly) {
    Show(R"({"name": "Note", "components": {"RectTransform": {"size": [400, 200]}, "Label": {"align": "topLeft"},
                                            "InputField": {"text": "ab", "multiline": true}}})");
    auto& note = Get<InputField>("Note");
    _touches.Tap(note);
    // The keys act in turn on "ab": the letter is added at the end, the caret steps back in front
    // of it, backspace takes the "b" and enter puts in a line break.
    _touches.Type(std::u32string{U'\u00E9', EditKey::kLeft, EditKey::kBackspace, EditKey::kEnter});
    EXPECT_EQ(note.GetText(), "a\n\xC3\xA9");

    // Touching outside the field takes the focus away, so the "x" must not arrive.
    _touches.Tap({10, 10});
    _touches.Type(U"x");
    note.SetReadOnly(true);
    _touches.Tap(note);
    // With nothing selected, copying takes the whole text. The "y" is ignored because the field is
    // read-only by now.
    _touches.Type(std::u32string{U'y', EditKey::kCopy});
    EXPECT_EQ(_touches.Script().Clipboard(), "a\n\xC3\xA9");
}

}  // namespace
