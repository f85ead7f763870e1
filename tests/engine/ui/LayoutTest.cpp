/*
 * Checks where interface rectangles come to lie on the screen, for overlay, camera and world
 * canvases and for layouts, labels and sprites. A test spawns a small scene from JSON, through
 * Show or by setting _root itself, steps the engine so that canvases and layouts take their
 * places, and compares screen rectangles in pixels counted from the bottom left corner. Where a
 * test goes on to move, hide or reparent things, its later expectations build on the state that
 * the earlier steps left, so their order matters. The FreeSpot test stands apart: it needs no
 * scene and works on bare rectangles.
 */
#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FreeSpot.h"
#include "engine/ui/KeptFigure.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTest.h"

namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsSizesAndMarginsPlaceARectangle) {
    // Expected rectangles are x, y, width and height, while a margin runs left, top, right,
    // bottom: [10, 20, 30, 40] leaves 1000 - 10 - 30 = 960 by 500 - 20 - 40 = 440 at (10, 40). A
    // named anchor also sets the pivot, so the topRight box with margin 20 starts at 1000 - 200 -
    // 20 = 780 and 500 - 100 - 20 = 380. A pivot given outright wins over that: with [1, 1] at the
    // left anchor (0, 250), a box of 40 by 40 lies at (-40, 210).
    const std::pair<std::string, Rect> cases[] = {
        {R"({})", {0, 0, 1000, 500}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 960, 440}},
        {R"({"size": [200, 100], "position": [5, 0]})", {405, 200, 200, 100}},
        {R"({"anchor": "topRight", "size": [200, 100], "margin": 20})", {780, 380, 200, 100}},
        {R"({"anchor": "stretchBottom", "size": [0, 60], "margin": [50, 10]})", {50, 10, 900, 60}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.5]})", {500, 0, 500, 250}},
        {R"({"anchor": "left", "pivot": [1, 1], "size": [40, 40]})", {-40, 210, 40, 40}},
    };
    for (const auto& [fields, expected] : cases) {
        Show(R"({"name": "Box", "components": {"RectTransform": )" + fields + "}}");
        EXPECT_TRUE(LiesAt("Box", expected)) << fields;

        // Writing back the offsets just read must leave the box where it was, whether its anchors
        // stretch or meet in a point. No step comes between, so the rectangle has to be right at
        // once.
        auto& box = Get<RectTransform>("Box");
        box.SetOffsets(box.OffsetMin(), box.OffsetMax());
        EXPECT_TRUE(LiesAt("Box", expected)) << "after reading and writing the offsets of " << fields;
    }
}

TEST_F(UiLayoutTest, CodeMovesARectangleByItsEdgesOrByItsObject) {
    Show(R"({"name": "Box", "components": {"RectTransform": {"margin": [10, 0]}}})");
    auto& box = Get<RectTransform>("Box");
    // The top edge goes 30 below the parent's top with a height of 50, so y is 500 - 30 - 50 =
    // 420. The horizontal margins are untouched: x stays 10 and the width 1000 - 2 * 10 = 980.
    box.SetFromEdge(RectTransform::Edge::Top, 30, 50);
    EXPECT_TRUE(LiesAt("Box", {10, 420, 980, 50}));

    // Setting the object's position places its pivot, here the middle of the box. SetFromEdge left
    // the box anchored to the top at 500, so the anchored y becomes 100 - 500 = -400, and the
    // bottom edge lies half the height lower, at 100 - 25 = 75.
    box.Object().SetPosition({500, 100, 0});
    EXPECT_EQ(box.AnchoredPosition(), (Vector2{0, -400}));
    Step(2);
    EXPECT_TRUE(LiesAt("Box", {10, 75, 980, 50}));
}

TEST_F(UiLayoutTest, TheScalerAndTheSafeAreaFollowTheDisplay) {
    _root = &Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {"reference": [1000, 500]}}, "children": [
        {"components": {"SafeArea": {}}, "children": [
            {"name": "Box", "components": {"RectTransform": {"anchor": "topLeft", "size": [100, 50]}}}]}]})");
    // The display is 2.4 times the reference width but twice its height, and the scale comes out
    // as 2, so the box of 100 by 50 measures 200 by 100 pixels. The insets are display pixels and
    // are not scaled: 80 at the left gives x = 80, and 10 at the top gives y = 1000 - 10 - 100 =
    // 890.
    Display::SetSize(2400, 1000);
    Display::SetSafeInsets(80, 0, 0, 10);
    Step();
    EXPECT_TRUE(LiesAt("Box", {80, 890, 200, 100}));
}

// The camera is moved and turned on purpose, so that the canvas must follow its full pose to cover
// the view. Screen rectangle, projection and the way back from a pixel are checked against one
// another.
TEST_F(UiLayoutTest, ACameraCanvasAgreesWithItsCamera) {
    Display::SetSize(1000, 500);
    _root = &Spawn(R"({"children": [
        {"name": "Eye", "position": [3, 40, -7], "rotation": [30, 70, 0], "components": {"Camera": {}}},
        {"components": {"Canvas": {"mode": "camera", "camera": "/Eye"}}, "children": [
            {"name": "Box", "components": {"RectTransform": {"anchor": "bottomRight", "size": [100, 50]}}}]}]})");
    Step();
    EXPECT_TRUE(LiesAt("Box", {900, 0, 100, 50}));
    // The bottomRight anchor puts the pivot, and with it the object's position, on the right edge
    // at pixel 1000. Measured from there, pixel 950 is -50 in the box's own units.
    EXPECT_NEAR(Get<Camera>("Eye").WorldToScreenPoint(Find("Box").Position()).x, 1000, 0.1);
    EXPECT_NEAR(Get<RectTransform>("Box").ScreenToLocal({950, 25}).value().x, -50, 0.1);
}

// A canvas counts as root only while no other canvas stands above it. The test moves one below
// another, moves a rectangle out of it and back, and then removes the upper canvas, checking after
// each change that nothing holds on to the former root.
TEST_F(UiLayoutTest, ACanvasFollowsTheTopmostAboveItWhereverItIsMovedOrThatGoes) {
    Show(R"({"name": "Panel", "components": {"RectTransform": {"anchor": "bottomLeft", "size": [200, 100]}}})");
    SceneObject& loose = Spawn(R"({"name": "Loose", "components": {"RectTransform": {"size": [300, 100]},
        "Canvas": {"mode": "world"}}, "children": [
        {"name": "Tag", "components": {"RectTransform": {"anchor": "bottomLeft", "size": [50, 20]}}}]})");
    auto& canvas = *Ref(loose.GetComponent<Canvas>());
    EXPECT_TRUE(canvas.IsRoot());
    EXPECT_EQ(canvas.Mode(), CanvasMode::World);

    // Below the overlay canvas, the loose one gives up its own mode and is laid out like any
    // rectangle: 300 wide, centred in a panel 200 wide, it starts at 100 - 150 = -50, and Tag sits
    // in its bottom left corner.
    loose.SetParent(&Find("Panel"), false);
    Step();
    EXPECT_EQ(&canvas.Root(), _root->GetComponent<Canvas>());
    EXPECT_EQ(canvas.Mode(), CanvasMode::Overlay);
    EXPECT_TRUE(LiesAt("Tag", {-50, 0, 50, 20}));

    SceneObject& tag = *Ref(loose.FindDescendant("Tag"));
    tag.SetParent(&Find("Panel"), false);
    Step();
    EXPECT_TRUE(LiesAt("Tag", {0, 0, 50, 20}));

    tag.SetParent(&loose, false);
    // Removes the component but keeps the object, so Panel and what hangs below it stay in the
    // scene. The loose canvas is then the topmost one again and must return to the world mode it
    // was given.
    Destroy(_root->GetComponent<Canvas>());
    Step();
    EXPECT_TRUE(canvas.IsRoot());
    EXPECT_EQ(canvas.Mode(), CanvasMode::World);
    EXPECT_EQ(Get<RectTransform>("Tag").RootCanvas(), &canvas);
}

/// A world canvas kept within a margin of the screen, on an object named "Speaker" before the main camera.
constexpr char kSpeakerWithAMargin[] = R"({"children": [
    {"tag": "MainCamera", "components": {"Camera": {}}},
    {"name": "Speaker", "children": [
        {"scale": 0.01, "components": {"RectTransform": {"size": [200, 100]},
            "Canvas": {"mode": "world", "faceCamera": true, "screenMargin": [0.02, 0.04, 0.06, 0.08]}}, "children": [
            {"name": "Box", "components": {"Image": {}}}]}]}]})";

// The margin fractions are taken of the screen's height on both axes, in the order left, top,
// right, bottom: with 500 pixels they make 10, 20, 30 and 40.
TEST_F(UiLayoutTest, AWorldCanvasSlidesWithinTheScreenMarginAndBackWhenThereIsRoom) {
    Display::SetSize(1000, 500);
    _root = &Spawn(kSpeakerWithAMargin);
    // At distance 10 the view reaches about 11.5 units to the side and 5.8 up, so a canvas 2 units
    // wide and 1 high around (11, 5) crosses the right edge and the top margin at once. It must
    // touch those two margins and stay clear of the other two.
    Find("Speaker").SetPosition({11, 5, 10});
    Step();
    const Rect kept = Get<RectTransform>("Box").ScreenRect();
    EXPECT_NEAR(kept.XMax(), 1000 - 30, 0.5);
    EXPECT_NEAR(kept.YMax(), 500 - 20, 0.5);
    EXPECT_GT(kept.x, 10);
    EXPECT_GT(kept.y, 40);

    Find("Speaker").SetPosition({0, 0, 10});
    Step();
    // Pixels per world unit at distance 10: half the screen's height over half the view's height,
    // 250 / (10 * tan 30°), about 43.3. The canvas of 200 by 100 at scale 0.01 is 2 by 1 units, so
    // it shows about 86.6 by 43.3 pixels around the middle, with no trace of the earlier slide.
    const float pixels = 250 / (10 * std::tan(30 * Math::kDegToRad));
    EXPECT_TRUE(LiesAt("Box", {500 - pixels, 250 - pixels / 2, 2 * pixels, pixels}));
}

TEST_F(UiLayoutTest, AWorldCanvasFarToTheSideSlidesInAtAboutTheSizeThatItsDistanceGives) {
    Display::SetSize(1000, 500);
    _root = &Spawn(kSpeakerWithAMargin);
    Find("Speaker").SetPosition({0, 0, 40});
    Step();
    // The yardstick for the loop below: the height of the same canvas straight ahead at distance
    // 40, about 250 / (40 * tan 30°) = 10.8 pixels. Both places in the loop are also about 40 away
    // from the camera.
    const float ahead = Get<RectTransform>("Box").ScreenRect().height;

    // Near the camera's plane, far beyond an edge: measured where it stands, it would span the screen many times over.
    const Rect room = Rect::FromMinMax({10, 40}, {1000 - 30, 500 - 20});
    // The first place has a depth of just 2, where a unit spans about 217 pixels, so its
    // projection lies thousands of pixels to the right. The second is below the view and slightly
    // to the left. The checks after the loop read the state that this last place leaves, so a
    // place added at the end would change what they test.
    for (const Vector3 place : {Vector3{40, 0, 2}, Vector3{-0.2f, -40, 0.9f}}) {
        Find("Speaker").SetPosition(place);
        Step();
        const Rect kept = Get<RectTransform>("Box").ScreenRect();
        EXPECT_LT(kept.height, ahead * 1.5f) << place.x << " " << place.y;
        EXPECT_GE(kept.x, room.x - 1) << place.x << " " << place.y;
        EXPECT_GE(kept.y, room.y - 1) << place.x << " " << place.y;
        EXPECT_LE(kept.XMax(), room.XMax() + 1) << place.x << " " << place.y;
        EXPECT_LE(kept.YMax(), room.YMax() + 1) << place.x << " " << place.y;
    }
    // Below the foot, it keeps to the margin there, at the side that it stands on.
    EXPECT_NEAR(Get<RectTransform>("Box").ScreenRect().y, room.y, 1);
    EXPECT_LT(Get<RectTransform>("Box").ScreenRect().Center().x, 500);
}

// The expected slides include a gap of 2 between the moved area and what is taken.
TEST(FreeSpotTest, TheNearestFreeSlideStaysInTheRoomAndOffWhatIsTaken) {
    const Rect area{0, 0, 10, 10};
    const Rect wide{-100, -100, 200, 200};
    struct Case {
        const char* what;
        Rect room;
        std::vector<Rect> taken;
        std::optional<Vector2> slide;
    };
    // In the second case the taken rectangle spans x 2 to 12 and y -2 to 11. Going left costs 10 -
    // 2 + 2 = 10, up 11 + 2 = 13, and right or down 14, so left wins; when the room starts at x =
    // 0, left is barred and up is next. In the case along both axes, up 15 clears the first
    // rectangle, and 4 to the left clears the second. In the last case the room is narrower than
    // the area, and its sides do not hold back the slide of 7 + 2 = 9.
    const Case cases[] = {
        {"free where it is", wide, {{20, 0, 10, 10}}, Vector2{0, 0}},
        {"the shorter way off", wide, {{2, -2, 10, 13}}, Vector2{-10, 0}},
        {"past the room's edge", {0, -100, 100, 200}, {{2, -2, 10, 13}}, Vector2{0, 13}},
        {"past another in the way", wide, {{-2, -1, 9, 13}, {12, -5, 10, 20}}, Vector2{0, -13}},
        {"along both axes", wide, {{-30, -20, 60, 33}, {8, 13, 22, 20}}, Vector2{-4, 15}},
        {"nowhere in the room", {0, 0, 10, 10}, {{5, 5, 1, 1}}, std::nullopt},
        {"across a room narrower than it", {3, -100, 4, 200}, {{-1, -50, 8, 100}}, Vector2{9, 0}},
    };
    for (const Case& one : cases) {
        const std::optional<Vector2> slide = FreeSpot::NearestSlide(area, one.room, one.taken);
        EXPECT_EQ(slide.has_value(), one.slide.has_value()) << one.what;
        // Two missing slides both stand in as zero and so compare equal; where just one is
        // missing, the line above has already reported it.
        EXPECT_LT(Vector2::Distance(slide.value_or(Vector2{}), one.slide.value_or(Vector2{})), 1e-3f) << one.what;
    }
}

/// Three world canvases that keep apart, at one point before the main camera, a panel above them that keeps clear, and
/// a panel and a graphic that keep clear, to open over them.
constexpr char kApartBelowAPanel[] = R"({"children": [
    {"tag": "MainCamera", "components": {"Camera": {}}},
    {"components": {"Canvas": {}}, "children": [
        {"name": "Panel", "components": {"RectTransform": {"anchor": "top", "size": [400, 220]}, "KeepClear": {}}},
        {"name": "Late", "active": false, "components": {"RectTransform": {"size": [260, 160]}, "KeepClear": {}}},
        {"name": "Blood", "active": false, "components": {"RectTransform": {"size": [260, 160]},
                                                          "Image": {"keepClear": true}}}]},
    {"name": "Spot", "position": [0, 0, 10], "children": [
        {"name": "A", "scale": 0.01, "components": {"RectTransform": {"size": [200, 100]},
            "Canvas": {"mode": "world", "faceCamera": true, "keepApart": true}}, "children": [{"components": {"Image": {}}}]},
        {"name": "B", "scale": 0.01, "components": {"RectTransform": {"size": [200, 100]},
            "Canvas": {"mode": "world", "faceCamera": true, "keepApart": true}}, "children": [{"components": {"Image": {}}}]},
        {"name": "C", "scale": 0.01, "components": {"RectTransform": {"size": [200, 100]},
            "Canvas": {"mode": "world", "faceCamera": true, "keepApart": true}}, "children": [{"components": {"Image": {}}}]}]}]})";

// Follows three canvases hung on one point through a series of changes: placing, moving together,
// a panel opening, a graphic opening, and hiding. The rectangles saved at one stage are the
// reference for the next, so the stages cannot be reordered.
TEST_F(UiLayoutTest, WorldCanvasesThatKeepApartTakeFreePlacesOffThePanelsAndKeepThem) {
    Display::SetSize(1000, 500);
    _root = &Spawn(kApartBelowAPanel);
    Step();
    // Reads the rectangles afresh at each call, in the order A, B, C that the index comparisons
    // rely on.
    const auto shown = [&] {
        std::vector<Rect> rects;
        for (const char* name : {"A", "B", "C"}) rects.push_back(Get<RectTransform>(name).ScreenRect());
        return rects;
    };
    const std::vector<Rect> placed = shown();
    const Rect panel = Get<RectTransform>("Panel").ScreenRect();
    const Vector2 spot{500, 250};
    // The first canvas has its own place free: it reaches about 22 pixels above 250, and the
    // panel's foot is at 500 - 220 = 280. The other two have to give way, but by no more than
    // about two widths.
    EXPECT_LT(Vector2::Distance(placed[0].Center(), spot), 0.5f);
    for (size_t one = 0; one < placed.size(); ++one) {
        EXPECT_FALSE(placed[one].Overlaps(panel)) << one;
        EXPECT_LT(Vector2::Distance(placed[one].Center(), spot), 2.1f * placed[one].width) << one;
        for (size_t other = one + 1; other < placed.size(); ++other) {
            EXPECT_FALSE(placed[one].Overlaps(placed[other])) << one << " and " << other;
        }
    }

    // Half a unit moves the point about 22 pixels to the right. The offsets from A must stay as
    // they were, or the texts would jump about whenever the thing they belong to moves.
    Find("Spot").SetPosition({0.5f, 0, 10});
    Step();
    const std::vector<Rect> moved = shown();
    for (size_t one = 1; one < placed.size(); ++one) {
        EXPECT_LT(Vector2::Distance(moved[one].Min() - moved[0].Min(), placed[one].Min() - placed[0].Min()), 0.5f);
    }

    // A panel that opens over them sends them off it, within a tenth of a second.
    Find("Late").SetActive(true);
    Step(6);
    const Rect late = Get<RectTransform>("Late").ScreenRect();
    const std::vector<Rect> sent = shown();
    // Without this overlap the checks below would hold even if the canvases ignored the panel. The
    // rectangle compared is the one from before the panel opened.
    ASSERT_TRUE(moved[0].Overlaps(late));
    for (size_t one = 0; one < sent.size(); ++one) {
        EXPECT_FALSE(sent[one].Overlaps(late)) << one;
        EXPECT_FALSE(sent[one].Overlaps(panel)) << one;
        for (size_t other = one + 1; other < sent.size(); ++other) {
            EXPECT_FALSE(sent[one].Overlaps(sent[other])) << one << " and " << other;
        }
    }
    Find("Late").SetActive(false);

    // So does a graphic that keeps clear as it comes over the view.
    Get<RectTransform>("Blood").SetAnchoredPosition(sent[0].Center() - Vector2{500, 250});
    // Blood is anchored to the middle of the screen, so the position set above is A's centre less
    // (500, 250), which puts it right over A. It is placed while still inactive, so it appears
    // there at once, as the assertion below confirms.
    Find("Blood").SetActive(true);
    Step(6);
    const Rect blood = Get<RectTransform>("Blood").ScreenRect();
    const std::vector<Rect> left = shown();
    ASSERT_LT(Vector2::Distance(blood.Center(), sent[0].Center()), 0.5f);
    for (size_t one = 0; one < left.size(); ++one) EXPECT_FALSE(left[one].Overlaps(blood)) << one;
    Find("Blood").SetActive(false);

    // Shown again alone, one takes its own place again.
    for (const char* name : {"A", "B", "C"}) Find(name).SetActive(false);
    // All three hang on one point, so A's place before the panels opened is also C's own. C had
    // been pushed aside earlier, and hiding it must have dropped that slide.
    Find("C").SetActive(true);
    Step();
    EXPECT_LT(Vector2::Distance(Get<RectTransform>("C").ScreenRect().Center(), moved[0].Center()), 0.5f);
}

/// A panel at the top whose thumb hangs below it, a mark on a thing that hides under panels, a bubble in the world
/// that keeps clear but does not hide it, and a text that keeps apart.
constexpr char kMarkBelowAPanel[] = R"({"children": [
    {"tag": "MainCamera", "components": {"Camera": {}}},
    {"components": {"Canvas": {}}, "children": [
        {"name": "Panel", "components": {"RectTransform": {"anchor": "top", "size": [400, 200]},
                                         "KeepClear": {"with": ["./Thumb"]}},
         "children": [{"name": "Thumb", "components": {"RectTransform": {"anchor": "bottom", "size": [100, 100],
                                                                          "position": [0, -50]}}}]}]},
    {"name": "Bubble", "position": [-3, -1, 10], "scale": 0.01, "components": {"RectTransform": {"size": [200, 100]},
        "Canvas": {"mode": "world"}, "KeepClear": {}}},
    {"name": "Mark", "position": [0, 0, 10], "scale": 0.01, "components": {"RectTransform": {"size": [100, 100]},
        "Canvas": {"mode": "world", "hideUnderPanels": true}}, "children": [{"components": {"Image": {}}}]},
    {"name": "Text", "active": false, "scale": 0.01, "components": {"RectTransform": {"size": [200, 100]},
        "Canvas": {"mode": "world", "faceCamera": true, "keepApart": true}}, "children": [{"components": {"Image": {}}}]}]})";

// A mark that hides under panels is not slid to a free place: it stays on its point and reports
// whether it is covered. The table walks it through places near the panel, its thumb, the bubble
// and the screen's edges.
TEST_F(UiLayoutTest, AMarkThatHidesUnderPanelsStaysOnItsThingShowsInTheOpenAndIsKeptOffOf) {
    Display::SetSize(1000, 500);
    _root = &Spawn(kMarkBelowAPanel);
    Step();
    const Camera& camera = *Camera::Main();
    const Canvas& mark = Get<Canvas>("Mark");
    // Half the mark's side in pixels, about 21.7. The cases are built from it, and it holds only
    // as long as the mark stays at distance 10.
    const float half = Get<RectTransform>("Mark").ScreenRect().height / 2;
    const Rect thumb = Get<RectTransform>("Thumb").ScreenRect();
    const Rect bubble = Get<RectTransform>("Bubble").ScreenRect();
    // The thumb reaches down to 300 - 50 = 250. The mark must fit between there and the panel's
    // foot at 300 while overlapping the thumb, or the case under the thumb alone could not be told
    // from one under the panel.
    ASSERT_LT(thumb.y, 300 - half) << "the thumb hangs below the panel by more than half the mark";
    // Puts the mark's centre on a pixel by going back through the camera at depth 10, which keeps
    // its size on the screen, and hence half, unchanged.
    const auto seeMarkAt = [&](Vector2 point) {
        Find("Mark").SetPosition(camera.ScreenToWorldPoint(Vector3::FromXY(point, 10)));
        Step(6);
    };
    // The offsets of 5 and 1 pixels decide the cases: a centre at half - 5 leaves 5 pixels beyond
    // the screen's edge and counts as covered, while half + 1 leaves the mark whole with a pixel
    // to spare. Beside the thumb, the mark clears the thumb and the panel by 5 pixels each. The
    // last case must stay in the open at (500, 100), because the text below is shown there.
    const struct {
        const char* where;
        Vector2 point;
        bool isCovered;
    } cases[] = {
        {"under the panel", {350, 400}, true},
        {"under the thumb only", {500, 300 - half - 5}, true},
        {"beside the thumb", {thumb.XMax() + half + 5, 300 - half - 5}, false},
        {"under a bubble in the world", bubble.Center(), false},
        {"cut by the screen's left edge", {half - 5, 100}, true},
        {"cut by the screen's foot", {700, half - 5}, true},
        {"whole against the screen's edge", {half + 1, 100}, false},
        {"in the open", {500, 100}, false},
    };
    for (const auto& [where, point, isCovered] : cases) {
        seeMarkAt(point);
        EXPECT_EQ(mark.IsCovered(), isCovered) << where;
        // Covered or not, the mark must still be centred on its point.
        EXPECT_LT(Vector2::Distance(Get<RectTransform>("Mark").ScreenRect().Center(), point), 0.5f) << where;
    }

    // A text that shows where the mark is takes a place off it.
    Find("Text").SetPosition(Find("Mark").Position());
    // The text is the one to give way: the mark keeps its centre at (500, 100), and the text,
    // which would lie right on it, moves off.
    Find("Text").SetActive(true);
    Step();
    EXPECT_FALSE(Get<RectTransform>("Text").ScreenRect().Overlaps(Get<RectTransform>("Mark").ScreenRect()));
    EXPECT_LT(Vector2::Distance(Get<RectTransform>("Mark").ScreenRect().Center(), {500, 100}), 0.5f);
}

/// A figure standing before the main camera, two texts that keep apart and a mark at its feet that hides under panels.
constexpr char kTextsAboutAFigure[] = R"({"children": [
    {"tag": "MainCamera", "components": {"Camera": {}}},
    {"name": "Figure", "position": [0, -1, 10]},
    {"name": "Mark", "position": [0, -1.2, 10], "scale": 0.01, "components": {"RectTransform": {"size": [100, 100]},
        "Canvas": {"mode": "world", "hideUnderPanels": true}}, "children": [{"components": {"Image": {}}}]},
    {"name": "A", "position": [0, 0, 10], "scale": 0.01, "components": {"RectTransform": {"size": [200, 100]},
        "Canvas": {"mode": "world", "faceCamera": true, "keepApart": true}}, "children": [{"components": {"Image": {}}}]},
    {"name": "B", "active": false, "position": [3, 0, 10], "scale": 0.01, "components": {
        "RectTransform": {"size": [200, 100]}, "Canvas": {"mode": "world", "faceCamera": true, "keepApart": true}},
        "children": [{"components": {"Image": {}}}]}]})";

TEST_F(UiLayoutTest, TextsThatKeepApartKeepOffAKeptFigureAsItWalksButAMarkStillShowsOnIt) {
    Display::SetSize(1000, 500);
    _root = &Spawn(kTextsAboutAFigure);
    SceneObject& figureFeet = Find("Figure");
    // The figure refers to the object at its feet, so its rectangle follows when that object is
    // moved, though the figure itself is constant.
    const KeptFigure figure{&figureFeet, 2, 0.4f, 0.8f, 0};
    KeptFigure::Keep(figure);
    Step();
    const Camera& camera = *Camera::Main();
    // Projects the figure anew at each call, since the figure walks during the test; a saved
    // rectangle would go stale. It throws if the figure has no rectangle on the screen.
    const auto figureShown = [&] { return figure.OnScreen(camera).value(); };
    const Rect text = Get<RectTransform>("A").ScreenRect();
    EXPECT_FALSE(text.Overlaps(figureShown()));
    EXPECT_LT(Vector2::Distance(text.Center(), {500, 250}), 1.5f * figureShown().width + text.width);
    // The mark is one unit square and centred 0.2 below the feet, so it reaches over them. Without
    // that overlap, the faintness checked below would have no cause.
    ASSERT_TRUE(Get<RectTransform>("Mark").ScreenRect().Overlaps(figureShown()));
    EXPECT_FALSE(Get<Canvas>("Mark").IsCovered()) << "a mark on a thing at the figure's feet still shows";
    EXPECT_TRUE(Get<Canvas>("Mark").IsFaint()) << "but faint, so that the figure is seen through it";

    // The figure walks under a text that shows, which leaves within a tenth of a second.
    Find("B").SetActive(true);
    Step();
    const Vector3 underB =
        camera.ScreenToWorldPoint(Vector3::FromXY(Get<RectTransform>("B").ScreenRect().Center(), 10));
    // Stands the feet one unit below B's centre, just as they stood below A's at the start.
    figureFeet.SetPosition(underB - Vector3::Up());
    ASSERT_TRUE(Get<RectTransform>("B").ScreenRect().Overlaps(figureShown()));
    Step(6);
    EXPECT_FALSE(Get<RectTransform>("B").ScreenRect().Overlaps(figureShown()));
    EXPECT_FALSE(Get<Canvas>("Mark").IsFaint()) << "the figure has left the mark";
    EXPECT_FALSE(Get<RectTransform>("B").ScreenRect().Overlaps(Get<RectTransform>("A").ScreenRect()));

    // Let go, it is kept clear no more.
    KeptFigure::LetGo(figureFeet);
    // The figure returns to where it had pushed A aside. Both texts are hidden first and A is
    // shown alone, so it picks a place afresh; landing on its own point shows that the figure no
    // longer counts.
    figureFeet.SetPosition({0, -1, 10});
    for (const char* name : {"A", "B"}) Find(name).SetActive(false);
    Find("A").SetActive(true);
    Step();
    EXPECT_LT(Vector2::Distance(Get<RectTransform>("A").ScreenRect().Center(), {500, 250}), 0.5f);
}

TEST_F(UiLayoutTest, ARowSharesItsRoomAndClosesGaps) {
    Show(R"({"components": {"RowLayout": {"padding": 10, "spacing": 5, "align": "topLeft"}}, "children": [
        {"name": "A", "components": {"RectTransform": {"size": [100, 40]}}},
        {"name": "B", "components": {"RectTransform": {"grow": 1}}},
        {"name": "Back", "components": {"RectTransform": {"ignoreLayout": true}}},
        {"name": "C", "components": {"RectTransform": {"size": [60, 0]}}}]})");
    // A keeps its size in the top left corner, at y = 500 - 10 - 40 = 450. B grows into what is
    // left: 980 - 100 - 60 - 2 * 5 = 810 wide. B and C have no height of their own and fill the
    // 480 between the paddings, while Back ignores the row and covers the parent.
    EXPECT_TRUE(LiesAt("A", {10, 450, 100, 40}));
    EXPECT_TRUE(LiesAt("B", {115, 10, 810, 480}));
    EXPECT_TRUE(LiesAt("C", {930, 10, 60, 480}));
    EXPECT_TRUE(LiesAt("Back", {0, 0, 1000, 500}));

    // A hidden child gives up both its width and its spacing: B starts at the padding and is 980 -
    // 60 - 5 = 915 wide.
    Find("A").SetActive(false);
    Step();
    EXPECT_TRUE(LiesAt("B", {10, 10, 915, 480}));
}

// Two cells and their gap fill the width of 210 exactly, so the third wraps, and an exact fit must
// not wrap early. Two rows make the height 2 * 50 + 10 = 110, which replaces the given 0 and grows
// downwards from the top: 500 - 110 = 390.
TEST_F(UiLayoutTest, AGridWrapsAndGivesItsHeight) {
    Show(R"({"name": "Grid", "components": {"RectTransform": {"anchor": "topLeft", "size": [210, 0]},
                                            "GridLayout": {"cell": [100, 50], "spacing": [10, 10]}},
             "children": [{"repeat": {"count": 2, "step": [0, 0, 0]}, "components": {"Image": {}}},
                          {"name": "Third", "components": {"Image": {}}}]})");
    EXPECT_TRUE(LiesAt("Grid", {0, 390, 210, 110}));
    EXPECT_TRUE(LiesAt("Third", {0, 390, 100, 50}));
}

// Width passes up from the label through two columns, while the label's height depends on the
// width it is granted, so a change has to travel both ways within one step. Paddings of 6 and 4 on
// both sides add 20 to each axis: 20 + 20 = 40 for one line and 40 + 20 = 60 for two, with the
// width stopped at 200.
TEST_F(UiLayoutTest, NestedContentSizesSettleInOneFrame) {
    Show(R"({"name": "Bubble", "components": {"RectTransform": {"anchor": "bottomLeft", "maxWidth": 200},
                                              "ColumnLayout": {"padding": 6}},
             "children": [{"components": {"ColumnLayout": {}}, "children": [
                 {"name": "Line", "components": {"Label": {"text": "Hi", "size": 20, "lineSpacing": 1, "padding": 4}}}]}]})");
    auto& line = Get<Label>("Line");
    EXPECT_TRUE(LiesAt("Bubble", {0, 0, line.TextBounds().width + 20, 40}));

    line.SetText("These words need a second line");
    Step();
    EXPECT_TRUE(LiesAt("Bubble", {0, 0, 200, 60}));
    EXPECT_FLOAT_EQ(line.TextBounds().height, 40);
}

TEST_F(UiLayoutTest, ALabelCountsItsCharactersAndFindsItsLinks) {
    Show(R"({"name": "Text", "components": {"Label": {"text": "<link=a>MM</link> or <link=b>MM</link>"}}})");
    const auto& label = Get<Label>("Text");
    const float half = label.TextBounds().width / 2;
    // Tags are not counted: "MM or MM" has 8 characters. The text is centred, so 5 pixels before
    // its right end is the last M, inside the second link. The middle falls between the links and
    // the point at 300 lies above the line; both give -1.
    EXPECT_EQ(label.CharacterCount(), 8);
    EXPECT_EQ(label.LinkId(label.LinkAt({500 + half - 5, 250})), "b");
    EXPECT_EQ(label.LinkAt({500, 250}), -1);
    EXPECT_EQ(label.LinkAt({500 + half - 5, 300}), -1);
}

TEST_F(UiLayoutTest, ASpriteTakesItsSizeAndBordersFromItsSvg) {
    WriteContent("sprites/Panel.svg", R"(<svg stroke-width="3" viewBox="0 0 64 32" data-slice="8 4"/>)");
    WriteContent("sprites/Wide.svg", R"(<svg width="100%" height="100%"/>)");
    // The size comes from the viewBox. A slice of "8 4" means 8 at the left and right and 4 at the
    // top and bottom, hence totals of 16 and 8. Wide has only percentages and no viewBox, so it
    // has no size to take and loading it throws.
    const auto& panel = Content::Load<Sprite>("sprites/Panel");
    EXPECT_EQ(panel.Size(), (Vector2{64, 32}));
    EXPECT_EQ(panel.Borders().Total(), (Vector2{16, 8}));
    EXPECT_THROW(Content::Load<Sprite>("sprites/Wide"), ContentError);
}

}  // namespace
