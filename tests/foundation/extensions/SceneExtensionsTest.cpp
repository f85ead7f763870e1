/*
 * Checks helpers for scene trees, prefabs, view tests, mesh bounds, UI positions and colours. The
 * spatial tests mostly share MakeCamera, whose round scale lets expected pixels be worked out by
 * hand: a world point lands at 100 + 10x across and 50 + 10y up. Many cases sit on or just beside
 * an edge, since neighbouring helpers treat edges, margins and depth differently.
 */
#include "foundation/extensions/SceneExtensions.h"

#include "engine/core/Display.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/BoundsExtensions.h"
#include "foundation/extensions/CameraExtensions.h"
#include "foundation/extensions/ColourExtensions.h"
#include "foundation/extensions/UiExtensions.h"
#include "foundation/extensions/VectorExtensions.h"
#include "support/EngineTest.h"

namespace {

using namespace Extensions;

class SceneExtensionsTest : public EngineTest {
protected:
    /// Sees x from -10 to 10 and y from -5 to 5, at ten pixels to a unit.
    Camera& MakeCamera() {
        // A width twice the height turns five units up and down into ten left and right; the pixel
        // figures in the tests depend on this size.
        Display::SetSize(200, 100);
        auto& camera = Make<Camera>();
        camera.SetOrthographic(true);
        return camera;
    }
};

TEST_F(SceneExtensionsTest, SearchesReachInactiveDescendants) {
    SceneObject& top = Spawn(R"({"name": "Top", "children": [
        {"name": "Mid", "active": false, "children": [{"name": "Leaf"}, {"name": "Bud"}]}, {"name": "Leaf"}]})");
    // The Leaf directly under Top wins, although Mid and its own Leaf come earlier in the tree.
    EXPECT_EQ(GetFullName(*FindChildDeep(top, "Leaf")), "/Top/Leaf");
    EXPECT_EQ(GetFullName(*FindChildDeep(top, "Bud"), '.'), ".Top.Mid.Bud");
    EXPECT_EQ(FindChildDeep(top, "Top"), nullptr);
    // Bud's own flag is already set. That Mid is inactive makes no difference, so nothing changes.
    EXPECT_FALSE(SetActiveIfChanged(*FindChildDeep(top, "Bud"), true));

    SetTagRecursively(top.Child(0), "Plant");
    // The three are Mid and its two children; the tag is set on the starting object as well.
    EXPECT_EQ(FindChildrenWithTag(&top, "Plant").size(), 3u);
    EXPECT_TRUE(FindChildrenWithTag(nullptr, "Plant").empty());
    EXPECT_TRUE(_log.TakeError("Argument \"parent\" is null"));
}

TEST_F(SceneExtensionsTest, MakesComponentsAndCopies) {
    Ref object = &SceneObject::Create("Eye");
    int added = 0;
    // The callback runs only when a component is really added, so the second pass leaves the count
    // at 1.
    for (int i = 0; i < 2; ++i) EnsureComponent<Camera>(*object, [&added](Camera&) { ++added; });
    EXPECT_EQ(added, 1);

    WriteContent("resources/Eye.json", R"({"components": {"Camera": {}}})");
    EXPECT_NE(Extensions::Instantiate<Camera>("Eye"), nullptr);
    EXPECT_EQ(Extensions::Instantiate<MeshRenderer>("Eye"), nullptr);
    EXPECT_TRUE(_log.TakeError("does not have component \"MeshRenderer\" attached"));
    EXPECT_EQ(Extensions::Instantiate<Camera>("Ear"), nullptr);
    EXPECT_TRUE(_log.TakeError("Couldn't load prefab \"Ear\" from resources"));

    // A second reference shows that the object itself is gone, whatever becomes of the one handed
    // over.
    const Ref other = object;
    hardDestroyGameObject(object);
    Step();
    EXPECT_TRUE(other.IsStale());
}

TEST_F(SceneExtensionsTest, SceneNamesMatchLiterally) {
    WriteContent("scenes/Yard.json", R"({"objects": []})");
    EXPECT_TRUE(IsSceneInBuild("Yard"));
    // As a pattern the dot would match the "a" in Yard.
    EXPECT_FALSE(IsSceneInBuild("Y.rd"));
}

TEST_F(SceneExtensionsTest, ConesExcludeTheirSurface) {
    // The point (1, 0, 1) lies 45 degrees off the axis, so the angle here is measured from axis to
    // side. The axis need not have unit length. RandomInUnitCone below takes the full opening
    // instead: 40 keeps directions within 20 degrees.
    const auto inside = [](Vector3 point, float angle) { return IsPointInsideCone(point, {}, {0, 0, 2}, angle, 5); };
    EXPECT_TRUE(inside({1, 0, 1}, 46));
    EXPECT_FALSE(inside({1, 0, 1}, 44));
    EXPECT_FALSE(inside({0, 0, 5}, 46));
    EXPECT_TRUE(inside({}, 1));
    EXPECT_FALSE(inside({}, 0));
    for (int i = 0; i < 50; ++i) EXPECT_LE(Vector3::Angle(RandomInUnitCone(Vector3::Up(), 40), Vector3::Up()), 20.01f);
}

TEST_F(SceneExtensionsTest, TheViewExcludesItsEdgesAndWhatIsBehind) {
    const Camera& camera = MakeCamera();
    EXPECT_TRUE(IsInView(camera, {9, 0, 1}));
    EXPECT_FALSE(IsInView(camera, {-10, 0, 1}));
    EXPECT_FALSE(IsInView(camera, {0, 0, -1}));
    // The margin is a share of the view. Here x = -11 falls at -0.05 across it, within the 0.1
    // allowed outside.
    EXPECT_TRUE(IsInView(camera, {-11, 0, 1}, 0.1f));
    // This margin works inwards: x = 9 is at 0.95, beyond the 0.9 that is left.
    EXPECT_FALSE(IsPointInFrustrum(camera, {9, 0, 1}, 0.1f));
    // Unlike IsInView, this accepts a point exactly on the corner and behind the camera.
    EXPECT_TRUE(IsOnScreen({10, 5, -1}, &camera));
    // The centre is out of view, but the box reaches back to x = 9.5.
    EXPECT_TRUE(AreBoundsInView(camera, {{10.5f, 0, 5}, Vector3::One()}));
    EXPECT_TRUE(Vector3::Approximately(WorldToScreenBounds(camera, {{0, 0, 5}, {5, 2.5f, 1}}).Max(), {150, 75, 6}));
}

TEST_F(SceneExtensionsTest, LocalMeshBoundsHoldTheOrigin) {
    SceneObject& root = Spawn(R"({"position": [9, 0, 0], "children": [{"position": [5, 5, 5]}]})");
    Mesh& mesh = Mesh::Create();
    mesh.SetPositions(std::vector{Vector3::Zero(), Vector3::One()});
    root.Child(0).AddComponent<MeshRenderer>().SetMesh(&mesh);
    // The mesh spans 5 to 6 on each axis within the root; the result is stretched to include the
    // root's origin. The root's own position of 9 plays no part.
    EXPECT_EQ(GetLocalMeshBounds(root), Bounds::FromMinMax({}, {6, 6, 6}));
    // Indices are taken in threes and the result is the triangle's number, so 3, 4, 5 is triangle
    // 1. The leftover 6 forms no triangle and is never offered.
    EXPECT_EQ(FindTriangle({0, 1, 2, 3, 4, 5, 6}, [](int, int a, int, int) { return a == 3; }), 1);
    EXPECT_EQ(FindTriangle({0, 1, 2, 3, 4, 5, 6}, [](int, int a, int, int) { return a == 6; }), -1);
}

TEST_F(SceneExtensionsTest, UiPositionsGoThroughTheUiCamera) {
    SceneObject& element = Spawn(R"({"scale": 2})");
    EXPECT_THROW(GetScreenSpacePos(element), NullReferenceError);
    // The camera is made once, when the lambda is created, and the same one is returned on each
    // call.
    SetUICameraSource([camera = &MakeCamera()] { return camera; });
    SetScreenSpacePos(element, {150, 75});
    EXPECT_EQ(GetScreenSpacePos(element), (Vector2{150, 75}));
    // The element sits at x = 5 in the world. With a scale of 2, a local -2.5 is 5 units to the
    // left, which gives x = 0, or pixel 100.
    EXPECT_EQ(LocalUIToScreenSpace(element, {-2.5f, 0}), (Vector2{100, 75}));
    EXPECT_EQ(ScreenToLocalUISpace(element, {100, 75, 0}), (Vector2{-2.5f, 0}));
}

TEST_F(SceneExtensionsTest, ScreenRectsAreInPixelsOnEitherScreenCanvas) {
    Camera& camera = MakeCamera();
    SceneObject& root =
        Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {"RectTransform": {"size": [40, 20]}}}]})");
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.SetEventCamera(&camera);
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
        canvas.SetMode(mode);
        Step();
        const Rect rect = GetScreenSpaceRect(*root.Child(0).GetComponent<RectTransform>());
        // A 40 by 20 rect centred on a 200 by 100 display starts at (80, 40), whichever mode the
        // canvas is in.
        EXPECT_LT(Vector2::Distance(rect.Min(), {80, 40}) + Vector2::Distance(rect.Size(), {40, 20}), 0.01f);
    }
}

TEST_F(SceneExtensionsTest, ALabelKeepsANearlyEqualColour) {
    auto& label = Make<Label>();
    SetColourIfChanged(label, Color::Red());
    SetColourIfChanged(label, {1, 1e-6f, 0});
    EXPECT_EQ(label.GetColor(), Color::Red());
}

TEST(ColourExtensions, StopsBlendUpToButNotAtTheEnd) {
    std::vector<Color> stops;
    for (float i = 0; i < 7; ++i) stops.push_back({i, 0, 0});
    // A position is scaled by the six gaps between seven stops: 0.5 lands on stop 3, 0.25 halfway
    // between stops 1 and 2. Below 0 the first stop holds, but 1 gives white and not the last
    // stop.
    EXPECT_EQ(GetColourFromArray(stops, 0.5f), stops[3]);
    EXPECT_EQ(GetColourFromArray(stops, 0.25f).r, 1.5f);
    EXPECT_EQ(GetColourFromArray(stops, -1), stops[0]);
    EXPECT_EQ(GetColourFromArray(stops, 1), Color::White());
}

TEST(ColourExtensions, HashesTruncateAndNeverOverflow) {
    EXPECT_EQ(ToRGBHash({1, 0.5f, 0, 0.3f}), "#FF7F00");
    // NaN becomes 00, 2 becomes 510 or 1FE, and 1e30 stops at the largest int. Channels above 1
    // are not clamped, so the text can outgrow six digits.
    EXPECT_EQ(ToRGBHash({NAN, 2, 1e30f}), "#001FE7FFFFFFF");
}

}  // namespace
