#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTest.h"

namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsSizesAndMarginsPlaceARectangle) {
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

        auto& box = Get<RectTransform>("Box");
        box.SetOffsets(box.OffsetMin(), box.OffsetMax());
        EXPECT_TRUE(LiesAt("Box", expected)) << "after reading and writing the offsets of " << fields;
    }
}

TEST_F(UiLayoutTest, CodeMovesARectangleByItsEdgesOrByItsObject) {
    Show(R"({"name": "Box", "components": {"RectTransform": {"margin": [10, 0]}}})");
    auto& box = Get<RectTransform>("Box");
    box.SetFromEdge(RectTransform::Edge::Top, 30, 50);
    EXPECT_TRUE(LiesAt("Box", {10, 420, 980, 50}));

    box.Object().SetPosition({500, 100, 0});
    EXPECT_EQ(box.AnchoredPosition(), (Vector2{0, -400}));
    Step(2);
    EXPECT_TRUE(LiesAt("Box", {10, 75, 980, 50}));
}

TEST_F(UiLayoutTest, TheScalerAndTheSafeAreaFollowTheDisplay) {
    _root = &Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {"reference": [1000, 500]}}, "children": [
        {"components": {"SafeArea": {}}, "children": [
            {"name": "Box", "components": {"RectTransform": {"anchor": "topLeft", "size": [100, 50]}}}]}]})");
    Display::SetSize(2400, 1000);
    Display::SetSafeInsets(80, 0, 0, 10);
    Step();
    EXPECT_TRUE(LiesAt("Box", {80, 890, 200, 100}));
}

TEST_F(UiLayoutTest, ACameraCanvasAgreesWithItsCamera) {
    Display::SetSize(1000, 500);
    _root = &Spawn(R"({"children": [
        {"name": "Eye", "position": [3, 40, -7], "rotation": [30, 70, 0], "components": {"Camera": {}}},
        {"components": {"Canvas": {"mode": "camera", "camera": "/Eye"}}, "children": [
            {"name": "Box", "components": {"RectTransform": {"anchor": "bottomRight", "size": [100, 50]}}}]}]})");
    Step();
    EXPECT_TRUE(LiesAt("Box", {900, 0, 100, 50}));
    EXPECT_NEAR(Get<Camera>("Eye").WorldToScreenPoint(Find("Box").Position()).x, 1000, 0.1);
    EXPECT_NEAR(Get<RectTransform>("Box").ScreenToLocal({950, 25}).value().x, -50, 0.1);
}

/// A world canvas kept within a margin of the screen, on an object named "Speaker" before the main camera.
constexpr char kSpeakerWithAMargin[] = R"({"children": [
    {"tag": "MainCamera", "components": {"Camera": {}}},
    {"name": "Speaker", "children": [
        {"scale": 0.01, "components": {"RectTransform": {"size": [200, 100]},
            "Canvas": {"mode": "world", "faceCamera": true, "screenMargin": [0.02, 0.04, 0.06, 0.08]}}, "children": [
            {"name": "Box", "components": {"Image": {}}}]}]}]})";

TEST_F(UiLayoutTest, AWorldCanvasSlidesWithinTheScreenMarginAndBackWhenThereIsRoom) {
    Display::SetSize(1000, 500);
    _root = &Spawn(kSpeakerWithAMargin);
    Find("Speaker").SetPosition({11, 5, 10});
    Step();
    const Rect kept = Get<RectTransform>("Box").ScreenRect();
    EXPECT_NEAR(kept.XMax(), 1000 - 30, 0.5);
    EXPECT_NEAR(kept.YMax(), 500 - 20, 0.5);
    EXPECT_GT(kept.x, 10);
    EXPECT_GT(kept.y, 40);

    Find("Speaker").SetPosition({0, 0, 10});
    Step();
    const float pixels = 250 / (10 * std::tan(30 * Math::kDegToRad));
    EXPECT_TRUE(LiesAt("Box", {500 - pixels, 250 - pixels / 2, 2 * pixels, pixels}));
}

TEST_F(UiLayoutTest, AWorldCanvasFarToTheSideSlidesInAtAboutTheSizeThatItsDistanceGives) {
    Display::SetSize(1000, 500);
    _root = &Spawn(kSpeakerWithAMargin);
    Find("Speaker").SetPosition({0, 0, 40});
    Step();
    const float ahead = Get<RectTransform>("Box").ScreenRect().height;

    // Far beyond the right edge, and near the camera's plane.
    Find("Speaker").SetPosition({40, 0, 2});
    Step();
    const Rect kept = Get<RectTransform>("Box").ScreenRect();
    EXPECT_LT(kept.height, ahead * 1.5f);
    EXPECT_LE(kept.XMax(), 1000 - 30 + 0.5f);
}

TEST_F(UiLayoutTest, ARowSharesItsRoomAndClosesGaps) {
    Show(R"({"components": {"RowLayout": {"padding": 10, "spacing": 5, "align": "topLeft"}}, "children": [
        {"name": "A", "components": {"RectTransform": {"size": [100, 40]}}},
        {"name": "B", "components": {"RectTransform": {"grow": 1}}},
        {"name": "Back", "components": {"RectTransform": {"ignoreLayout": true}}},
        {"name": "C", "components": {"RectTransform": {"size": [60, 0]}}}]})");
    EXPECT_TRUE(LiesAt("A", {10, 450, 100, 40}));
    EXPECT_TRUE(LiesAt("B", {115, 10, 810, 480}));
    EXPECT_TRUE(LiesAt("C", {930, 10, 60, 480}));
    EXPECT_TRUE(LiesAt("Back", {0, 0, 1000, 500}));

    Find("A").SetActive(false);
    Step();
    EXPECT_TRUE(LiesAt("B", {10, 10, 915, 480}));
}

TEST_F(UiLayoutTest, AGridWrapsAndGivesItsHeight) {
    Show(R"({"name": "Grid", "components": {"RectTransform": {"anchor": "topLeft", "size": [210, 0]},
                                            "GridLayout": {"cell": [100, 50], "spacing": [10, 10]}},
             "children": [{"repeat": {"count": 2, "step": [0, 0, 0]}, "components": {"Image": {}}},
                          {"name": "Third", "components": {"Image": {}}}]})");
    EXPECT_TRUE(LiesAt("Grid", {0, 390, 210, 110}));
    EXPECT_TRUE(LiesAt("Third", {0, 390, 100, 50}));
}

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
    EXPECT_EQ(label.CharacterCount(), 8);
    EXPECT_EQ(label.LinkId(label.LinkAt({500 + half - 5, 250})), "b");
    EXPECT_EQ(label.LinkAt({500, 250}), -1);
    EXPECT_EQ(label.LinkAt({500 + half - 5, 300}), -1);
}

TEST_F(UiLayoutTest, ASpriteTakesItsSizeAndBordersFromItsSvg) {
    WriteContent("sprites/Panel.svg", R"(<svg stroke-width="3" viewBox="0 0 64 32" data-slice="8 4"/>)");
    WriteContent("sprites/Wide.svg", R"(<svg width="100%" height="100%"/>)");
    const auto& panel = Content::Load<Sprite>("sprites/Panel");
    EXPECT_EQ(panel.Size(), (Vector2{64, 32}));
    EXPECT_EQ(panel.Borders().Total(), (Vector2{16, 8}));
    EXPECT_THROW(Content::Load<Sprite>("sprites/Wide"), ContentError);
}

}  // namespace
