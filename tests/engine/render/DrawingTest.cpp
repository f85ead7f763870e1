/*
 * Builds small scenes from JSON text, draws them offscreen and judges them by colours read back
 * from the picture and by the counters of the last drawn frame. A colour check projects a world
 * point through the fixture's camera and captures a new picture, so counters read after it
 * describe that capture. Order therefore matters: change the scene, then capture or step, then
 * read the counters. The closing tests turn to scene loading, window events and a window that
 * cannot open.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/core/Display.h"
#include "engine/core/Errors.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/OffscreenTest.h"

namespace {

class DrawingTest : public OffscreenTest {
protected:
    void Boot() override {
        Spawn(R"({"template": "templates/lighting/Day"})");
        // Points in the tests are chosen for this camera. Taking 45 as the vertical angle, the
        // lower edge of the picture looks down at 50 + 22.5 = 72.5 degrees and meets the ground
        // near z = -12 + 14 / tan(72.5), about -7.6. Moving the camera moves that line and the
        // occlusions that the tests rely on.
        _camera = Spawn(R"({"position": [0, 14, -12], "rotation": [50, 0, 0],
                            "components": {"Camera": {"_fieldOfView": 45}}})")
                      .GetComponent<Camera>();
    }

    // Both arguments are pasted into the JSON as text. The part goes inside an array, so it may
    // hold several parts parted by commas, while objectKeys stands right before "components" and
    // so must end in a comma of its own. Doubled braces are how fmt writes a single one.
    Renderer& Place(std::string_view part, std::string_view objectKeys = "") {
        return *Spawn(fmt::format(R"({{{} "components": {{"MeshRenderer": {{"_mesh": {{"parts": [{}]}}}}}}}})",
                                  objectKeys, part))
                    .GetComponent<Renderer>();
    }

    static Color PixelAt(Vector2 screen) {
        const Bitmap picture = Graphics::Capture();
        // Screen y counts up from the bottom and bitmap rows count down from the top, hence the
        // flip: in a picture 400 high, y = 25 reads row 374. The casts drop the fraction, so 100.5
        // reads column 100.
        const uint8_t* pixel = picture.At(static_cast<int>(screen.x), picture.height - 1 - static_cast<int>(screen.y));
        return Color32{pixel[0], pixel[1], pixel[2], pixel[3]}.ToColor();
    }

    Color ColorAt(Vector3 world) const { return PixelAt(_camera->WorldToScreenPoint(world).XY()); }
    // Red must be more than twice green, which rules out black, white and grey; blue is not looked
    // at. Each call captures two pictures.
    bool IsRedAt(Vector3 world) const { return ColorAt(world).r > 2 * ColorAt(world).g; }

    Ref<Camera> _camera;
};

TEST_F(DrawingTest, TheSunCastsShadowsAndLampsLightTheNight) {
    // Without grain the ground has one even colour, which the exact comparison of two distant
    // points below needs.
    Place(R"({"quad": 60, "grain": 0, "color": "grey"})");
    Place(R"({"box": [2, 4, 2], "on": [0, 0, 0]})");
    Spawn(R"({"position": [-6, 3, 0], "components": {"Light": {"_type": "Point", "_nightOnly": true}}})");
    for (const int level : {1, 2}) {
        Quality::SetLevel(level);
        // The first point lies in the box's shadow and the second on open ground, at the same
        // quality level.
        EXPECT_LT(ColorAt({2.5f, 0, 1.5f}).r, 0.75f * ColorAt({6, 0, 0}).r);
    }
    // The lamp hangs over x = -6, so equal colours at -6 and 6 mean that it adds nothing yet. Once
    // the fog colour is black, the same pair must differ by more than a tenth.
    EXPECT_EQ(ColorAt({-6, 0, 0}), ColorAt({6, 0, 0}));
    RenderSettings::Current().fogColor = Color::Black();
    EXPECT_GT(ColorAt({-6, 0, 0}).r, 1.1f * ColorAt({6, 0, 0}).r);
}

TEST_F(DrawingTest, StaticObjectsShareACallAndStillFollowTheirState) {
    Quality::SetLevel(0);
    Renderer& first = Place(R"({"box": 2, "color": "#ff0000"})", R"("static": true, "position": [1, 0, 1],)");
    // The negative scale mirrors the sphere and so reverses the winding of its triangles; the
    // check at (5, 0, 1) shows that it still draws beside an unmirrored neighbour.
    Place(R"({"sphere": 1, "color": "#ff0000"})", R"("static": true, "position": [5, 0, 1], "scale": [-1, 1, 1],)");
    Place(R"({"box": 2})", R"("static": true, "position": [90, 0, 0],)");
    EXPECT_TRUE(IsRedAt({1, 0, 1}));
    // These are the counts of the second capture made by the line above. Calls are split by the
    // way faces point, not by object.
    EXPECT_EQ(Graphics::LastFrameStats().calls, 3) << "faces that face up, that stand upright and others";

    // Hiding one object must take effect in the shared call without taking its neighbour along.
    first.Object().SetActive(false);
    EXPECT_FALSE(IsRedAt({1, 0, 1}));
    EXPECT_TRUE(IsRedAt({5, 0, 1}));
    first.Object().SetActive(true);
    PropertyBlock shimmer;
    shimmer.SetFloat(ShaderProperty::ShimmerAmount, 0.6f);
    first.SetProperties(shimmer);
    // The box's own colour has no green, so green here shows that the property set on one static
    // object reached the picture.
    EXPECT_GT(ColorAt({1, 0, 1}).g, 0.03f);
}

TEST_F(DrawingTest, AStaticObjectOutOfViewIsLeftOutOfTheCallOfTheSquareThatItShares) {
    Quality::SetLevel(0);
    Place(R"({"box": 2, "color": "#ff0000"})", R"("static": true, "position": [2, 0, -2],)");
    EXPECT_TRUE(IsRedAt({2, 1, -2}));
    // Kept as a copy, because the next capture brings new counts to compare with these.
    const DrawStats alone = Graphics::LastFrameStats();
    // Below the picture's lower edge, in the same square of the map.
    Place(R"({"box": [2, 0.5, 1], "color": "#00ff00"})", R"("static": true, "position": [2, 0, -11],)");
    EXPECT_TRUE(IsRedAt({2, 1, -2}));
    EXPECT_EQ(Graphics::LastFrameStats().triangles, alone.triangles);
    EXPECT_EQ(Graphics::LastFrameStats().calls, alone.calls);
}

TEST_F(DrawingTest, StaticFacesThatFaceUpAreLitAndCastShadowsAsAnyOther) {
    // A crate with a slab high over it, whose shadow falls clear of the crate's; one static, one not.
    const auto crate = [&](float x, std::string_view keys) {
        // Heights add up from the "on" values: the crate's top is at 2, the small box's at 2 + 0.6
        // = 2.6 and the slab's at 6 + 0.1 = 6.1. The points compared below use them.
        Place(R"({"box": [2, 2, 2], "grain": 0, "color": "grey"}, {"box": [0.6, 0.6, 0.6], "on": [0, 2, 0],
                 "grain": 0, "color": "grey"}, {"box": [1.6, 0.1, 1.6], "on": [0, 6, 0], "grain": 0})",
              fmt::format(R"({} "position": [{}, 0, 3], "rotation": [0, 30, 0],)", keys, x));
    };
    crate(-3, R"("static": true,)");
    crate(3, "");
    Place(R"({"quad": 40, "grain": 0, "color": "grey"})", R"("static": true,)");
    // Paired points lie at different distances from the camera, so fog would tint them
    // differently; starting it at 500 keeps it off the scene.
    RenderSettings::Current().fogStart = 500;
    RenderSettings::Current().fogEnd = 600;
    // The distance between the twins. Subtracting it carries a point from the loose crate at x = 3
    // to the static one at x = -3, so (3, 2, 2.5) becomes (-3, 2, 2.5).
    const Vector3 apart{6, 0, 0};
    for (const int level : {1, 2}) {
        Quality::SetLevel(level);
        // Makes sure that the static slab does cast a shadow, since two twins that both lacked one
        // would pass the comparison below.
        EXPECT_LT(ColorAt(Vector3{7.1f, 0, 5.9f} - apart).r, 0.75f * ColorAt(Vector3{9, 0, 0} - apart).r);
        for (const Vector3 point : {Vector3{3, 2, 2.5f},
                                    {3, 1.2f, 2.1f},
                                    {3, 2.6f, 3},
                                    {3, 6.1f, 3},
                                    {5, 0, 4.2f},
                                    {7.1f, 0, 5.9f},
                                    {9, 0, 0}}) {
            const Color batched = ColorAt(point - apart);
            const Color alone = ColorAt(point);
            // Two steps of an 8-bit channel are allowed for rounding between the two ways of
            // drawing.
            EXPECT_NEAR(batched.r, alone.r, 2 / 255.f) << point.x << " " << point.y << " " << point.z;
            EXPECT_NEAR(batched.b, alone.b, 2 / 255.f) << point.x << " " << point.y << " " << point.z;
        }
    }
}

TEST_F(DrawingTest, GrainMottlesWhatHasItAndNothingElse) {
    Place(R"({"quad": 8, "grain": 1, "color": "grey"})", R"("position": [-4.5, 0, 3],)");
    // The same quad as before but static, so grain is checked on both kinds of object.
    Place(R"({"quad": 8, "grain": 1, "color": "grey"})", R"("static": true, "position": [4.5, 0, 3],)");
    Place(R"({"quad": 8, "grain": 0, "color": "grey"})", R"("position": [0, 0, 12],)");
    // Takes twelve samples 0.31 apart, which span 11 * 0.31 = 3.41 units. From x = -7 they end at
    // -3.59, inside the quad that reaches from -8.5 to -0.5. The limits start crossed, at 1 and 0,
    // so the first sample sets both.
    const auto spread = [&](Vector3 from) {
        float least = 1, most = 0;
        for (int step = 0; step < 12; ++step) {
            const float red = ColorAt(from + Vector3{0.31f * static_cast<float>(step), 0, 0}).r;
            least = std::min(least, red);
            most = std::max(most, red);
        }
        return most - least;
    };
    EXPECT_GT(spread({-7, 0, 3}), 0.02f);
    EXPECT_GT(spread({2, 0, 3}), 0.02f);
    EXPECT_LT(spread({-2, 0, 12}), 0.01f);
}

TEST_F(DrawingTest, ACrowdIsDrawnInOneCallAPassWithEachInItsOwnPose) {
    const auto& original = Content::Load<SceneObject>("templates/sample/Walker");
    SceneObject* walker = nullptr;
    // Integer division makes a ten by ten grid from -5 to 4 both ways: i = 37 stands at (2, 0,
    // -2). The pointer is left on the last walker, i = 99 at (4, 0, 4), which is the one changed
    // below.
    for (int i = 0; i < 100; ++i) walker = &Instantiate(original, {i % 10 - 5.f, 0, i / 10 - 5.f}, {});
    walker->GetComponent<Renderer>()->SetFlash(Color::Red());
    // Moves a bone and not the walker, so red at x = 9 shows that this one has its own pose within
    // the shared call.
    walker->FindChild("Hips")->SetPosition({9, 0.8f, 0});
    EXPECT_TRUE(IsRedAt({9, 1.1f, 0}));
    // The walker i = 5 stands here; it must not take on the flash of the last one.
    EXPECT_FALSE(IsRedAt({0, 1.1f, -5}));
    EXPECT_EQ(Graphics::LastFrameStats().calls, 3) << "shadows, the shade underfoot and the bodies";
}

TEST_F(DrawingTest, ACharacterJustOutOfViewIsNotDrawnThoughItsGenerousBoundsReachIn) {
    Quality::SetLevel(0);
    SceneObject& walker = Instantiate(Content::Load<SceneObject>("templates/sample/Walker"), {0, 0, -30}, {});
    const int bodyTriangles = walker.GetComponent<Renderer>()->SharedMesh()->TriangleCount();
    // The picture is thrown away; the capture is made for its counters. With the walker at z =
    // -30, behind the camera, they give the baseline.
    Graphics::Capture();
    const int far = Graphics::LastFrameStats().triangles;
    // Behind the picture's lower edge, and within what its bounds would keep.
    walker.SetPosition({0, 0, -9.5f});
    // A precondition of the test: the bounds still reach into the view, so a test of bounds alone
    // would keep the walker and the count below would prove nothing.
    ASSERT_TRUE(_camera->ViewFrustum().Intersects(walker.GetComponent<Renderer>()->WorldBounds()));
    Graphics::Capture();
    EXPECT_LT(Graphics::LastFrameStats().triangles, far + bodyTriangles);
    // Ground at z = -7 is just inside the picture's lower edge, so the body's triangles must now
    // be added to the baseline.
    walker.SetPosition({0, 0, -7});
    Graphics::Capture();
    EXPECT_GE(Graphics::LastFrameStats().triangles, far + bodyTriangles);
}

TEST_F(DrawingTest, TheHoleOpensOnlyWhatStandsBeforeItsMiddle) {
    Material& material = Content::Load<Material>("materials/SeeThrough");
    // Wall, ground and the box behind share one material, so what tells them apart is where they
    // stand relative to the hole. The wall hides the red box until the hole is set.
    Place(R"({"box": [12, 6, 1], "on": [0, 0, -2]}, {"quad": 9, "color": "#ff0000"},
             {"box": [2, 2, 0.2], "on": [0, 0, 1], "color": "#ff0000"})")
        .SetMaterial(&material);
    EXPECT_FALSE(IsRedAt({0, 1, 1}));
    // The z of the viewport point carries the depth of the middle, which decides what counts as
    // standing before it.
    const Vector3 middle = _camera->WorldToViewportPoint({0, 1, 0});
    material.Properties().SetVector(ShaderProperty::Position, {middle.x, middle.y, middle.z});
    material.Properties().SetFloat(ShaderProperty::Size, 1.5f);
    EXPECT_TRUE(IsRedAt({0, 1, 1}));
    // Measured along the view direction, the middle is about 17.7 deep and this ground point about
    // 18.1, so the ground stays while the nearer wall opens.
    EXPECT_TRUE(IsRedAt({0, 0, -0.5f}));
    // Four units to the side the hole does not reach, and the wall, 12 wide, still covers the
    // ground.
    EXPECT_FALSE(IsRedAt({4, 0, 0}));
}

TEST_F(DrawingTest, AMarkThatShowsThroughLiesOverTheSmokeAndItsNearHalfOverTheCrowd) {
    Place(R"({"quad": 30, "grain": 0, "color": "grey"})");
    // Stands on the ring's near side and hides it, while the pillar after it hides the far side
    // from the camera.
    Place(R"({"box": [1, 2, 0.6], "on": [0, 0, -1.7]})");
    Place(R"({"box": [0.8, 3, 0.8], "on": [0, 0, 0]})");
    Spawn(R"({"position": [-1.7, 0.3, 0], "components": {"ParticleEffect": {"_recipe": {"loop": true, "emitters": [
        {"rate": 60, "life": 1, "speed": 0, "shape": "Disc", "size": 1.5, "colors": ["#ffffffff"]}]}}}})");
    // The band runs from radius 1.4 to 2, so the points at 1.7 from the centre lie in its middle.
    // It is raised by 0.05 to lie clear of the ground.
    const std::string_view ring = R"({"disc": 2, "hole": 1.4, "sides": 24, "at": [0, 0.05, 0], "color": "#ff0000"})";
    // Extra keys follow the last one, so they must begin with a comma, unlike the keys given to
    // Place.
    const auto mark = [&](std::string_view keys) {
        return fmt::format(R"({{"parts": [{}]}}, "_material": "materials/Marker", "_castsShadows": false{})", ring,
                           keys);
    };
    SceneObject& plain = Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"_mesh": {}}}}}}})", mark("")));
    // Gives the smoke time to build up: at 60 particles a second, about 30 exist after half a
    // second, each with a life of one.
    StepSeconds(0.5f);
    const Vector3 nearSide{0, 0.05f, -1.7f}, farSide{0, 0.05f, 1.7f}, inSmoke{-1.7f, 0.05f, 0},
        aside{1.7f, 0.05f, 0.5f};
    EXPECT_FALSE(IsRedAt(nearSide));
    EXPECT_FALSE(IsRedAt(inSmoke));
    EXPECT_TRUE(IsRedAt(aside));

    // The earlier ring has to go first, or its red would be mistaken for that of the next one in
    // the same place.
    DestroyNow(&plain);
    SceneObject& through = Spawn(
        fmt::format(R"({{"components": {{"MeshRenderer": {{"_mesh": {}}}}}}})", mark(R"(, "_showsThrough": true)")));
    Step();
    EXPECT_TRUE(IsRedAt(nearSide));
    EXPECT_TRUE(IsRedAt(inSmoke));
    EXPECT_TRUE(IsRedAt(aside));
    // Showing through holds for the near half; the pillar still hides the far one.
    EXPECT_FALSE(IsRedAt(farSide));
    EXPECT_FALSE(IsRedAt({0, 0.05f, -5.5f}));

    DestroyNow(&through);
    Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"_mesh": {}}}}}}})",
                      mark(R"(, "_showsThrough": true, "_heldSizeBeyond": 6)")));
    Step();
    // For the band to cover a point 5.5 out, the ring must be drawn between 5.5 / 2 = 2.75 and 5.5
    // / 1.4 = 3.9 times its size. The camera is about 18.4 away, and 18.4 / 6 is about 3.1.
    EXPECT_TRUE(IsRedAt({0, 0.05f, -5.5f}));
}

TEST_F(DrawingTest, AMarkRevealsItsFigureAndItsFarHalfWhereSomethingElseHidesThem) {
    Place(R"({"quad": 30, "grain": 0, "color": "grey"})");
    // The path in "_reveals" starts from the ring's own object, so "../Figure" names its sibling
    // under the shared parent.
    Spawn(R"({"children": [
        {"name": "Figure", "components": {"MeshRenderer": {"_mesh": {"parts": [
            {"box": [0.8, 3, 0.8], "on": [0, 0, 0], "color": "#0000ff"}]}}}},
        {"name": "Ring", "components": {"MeshRenderer": {"_mesh": {"parts": [
            {"disc": 2, "hole": 1.4, "sides": 24, "at": [0, 0.05, 0], "color": "#ff0000"}]},
            "_material": "materials/Marker", "_castsShadows": false, "_showsThrough": true,
            "_reveals": "../Figure", "_revealColor": "#00ff00"}}}]})");
    // The figure is blue and its reveal colour green, so blue means that it is seen directly and
    // green that it is shown through something. The grey ground and the white wall are neither.
    const auto isGreenAt = [&](Vector3 world) { return ColorAt(world).g > 2 * ColorAt(world).b; };
    const auto isBlueAt = [&](Vector3 world) { return ColorAt(world).b > 2 * ColorAt(world).g; };
    const Vector3 body{0, 1, 0}, farSide{1.2f, 0.05f, 1.2f}, aside{1.7f, 0.05f, 0.5f};
    Step();
    EXPECT_TRUE(isBlueAt(body));
    // The figure does not count as something else: the part of the ring behind it stays hidden,
    // whereas behind the wall the far half shows.
    EXPECT_FALSE(IsRedAt({0, 0.05f, 1.7f})) << "behind the figure itself";
    EXPECT_TRUE(IsRedAt(farSide));

    SceneObject& wall = Spawn(R"({"components": {"MeshRenderer": {"_mesh": {"parts": [
        {"box": [4, 4, 0.4], "on": [0, 0, -1], "color": "#ffffff"}]}}}})");
    Step();
    EXPECT_TRUE(isGreenAt(body));
    EXPECT_TRUE(isGreenAt({0, 3, 0}));
    EXPECT_TRUE(IsRedAt(farSide));
    EXPECT_TRUE(IsRedAt(aside));
    EXPECT_FALSE(isGreenAt({1.5f, 1, 0})) << "beside the figure";

    // What stands just before the figure, as the ground does before a sunken foot, does not count.
    DestroyNow(&wall);
    // The board spans z = -0.47 to -0.43 and the figure's front is at -0.4, a gap of 0.03, too
    // little to set off the reveal.
    Renderer& board = Place(R"({"box": [2, 3, 0.04], "on": [0, 0, -0.45], "color": "#ffffff"})");
    Step();
    EXPECT_FALSE(isGreenAt(body));

    // Through the smoke before it, the figure keeps much of its own colour.
    DestroyNow(&board.Object());
    Spawn(R"({"position": [0, 1.2, -1.2], "components": {"ParticleEffect": {"_recipe": {"loop": true, "emitters": [
        {"rate": 60, "life": 1, "speed": 0, "shape": "Disc", "size": 2, "colors": ["#ffffffff"]}]}}}})");
    StepSeconds(0.5f);
    EXPECT_TRUE(isBlueAt(body));
    // At x = 0.6 the sample is clear of the figure, whose half width is 0.4. Taking the lesser of
    // red and blue demands white smoke, as neither colour alone would pass.
    const Color smoke = ColorAt({0.6f, 1.2f, -1.2f});
    EXPECT_GT(std::min(smoke.r, smoke.b), 0.8f) << "beside it, the smoke is as thick as ever";
}

TEST_F(DrawingTest, ChangedMeshesRequestsAndParticlesShow) {
    Mesh& mesh = *Place(R"({"quad": 1, "color": "#ff0000"})").SharedMesh();
    EXPECT_FALSE(IsRedAt({3, 0, 0}));
    // Reshapes the mesh in place after it has been drawn once, so the picture must pick up the new
    // data. At x = 3 the triangle reaches 1.8 to each side of z = 0.
    mesh.SetPositions(std::array{Vector3{0, 0, 0}, Vector3{5, 0, 3}, Vector3{5, 0, -3}});
    mesh.SetTriangles(std::array{0, 1, 2});
    EXPECT_TRUE(IsRedAt({3, 0, 0}));

    // A request to draw, with no object behind it. It shows mirrored at x = -3 and is gone after
    // the next step, as nothing asks for it again.
    Graphics::DrawMesh(mesh, Matrix4::Scale({-1, 1, 1}), nullptr, 0);
    EXPECT_TRUE(IsRedAt({-3, 0, 0}));
    SceneObject& effect = Spawn(R"({"position": [0, 0, 6], "components": {"ParticleEffect": {
        "_recipe": {"emitters": [{"burst": 1, "shape": "Disc", "size": 2, "colors": ["#ff0000"]}]}}}})");
    Step();
    // Destroying the effect does not take its particle along: it still shows right after and has
    // died out 1.1 seconds later.
    DestroyNow(&effect);
    EXPECT_FALSE(IsRedAt({-3, 0, 0}));
    EXPECT_TRUE(IsRedAt({0, 0, 6}));
    StepSeconds(1.1f);
    EXPECT_FALSE(IsRedAt({0, 0, 6}));
}

TEST_F(DrawingTest, AStackDrawsIntoATransparentTarget) {
    Place(R"({"box": 4, "color": "#0000ff"})");
    Place(R"({"box": 1, "color": "#ff0000"})").Object().SetLayer(5);
    Camera& overlay = Instantiate(*_camera);
    overlay.SetRenderType(CameraRenderType::Overlay);
    overlay.SetCullingMask(LayerMask::OfLayer(5));
    // The small red box sits inside the big blue one, and the overlay camera is in no stack yet,
    // so nothing draws it on top.
    EXPECT_FALSE(IsRedAt({0, 0, 0}));

    _camera->AddToStack(overlay);
    _camera->SetTarget(&RenderTexture::Create(128, 128));
    _camera->SetClearMode(CameraClear::SolidColor);
    // A clear background lets the target keep its transparency: alpha is 0 in the corner and 255
    // where a box is drawn.
    _camera->SetBackground(Color::Clear());
    _camera->Render();
    const Bitmap picture = _camera->Target()->ToBitmap();
    // The two pointers span the four bytes of one pixel. The middle of the target looks at the
    // ground near z = -0.25, where the red box stands.
    EXPECT_THAT(std::vector(picture.At(64, 64), picture.At(65, 64)), testing::ElementsAre(testing::Gt(128), 0, 0, 255));
    EXPECT_EQ(picture.At(2, 2)[3], 0);
}

TEST_F(DrawingTest, ScreenListsAreTexturedCutAndKeptRightThroughAResize) {
    // With the camera off, the background is black and what shows comes from the screen list.
    _camera->SetEnabled(false);
    Texture& glyphs = Texture::Create(2, 2, TextureFormat::Alpha8);
    glyphs.SetFilter(TextureFilter::Nearest);
    glyphs.SetPixel(0, 0, Color::White());
    DrawList list;
    list.SetTexture(&glyphs);
    list.SetScissor(Rect{0, 0, 80, 100});
    const Color32 green{0, 255, 0};
    // Texture v runs against screen y: the lower edge has v = 1. So (25, 75) falls in texel (0,
    // 0), which is set, and (70, 25) in texel (1, 1), which is not.
    list.AddQuad({{0, 0}, {0, 1}, green}, {{0, 100}, {0, 0}, green}, {{100, 100}, {1, 0}, green},
                 {{100, 0}, {1, 1}, green});
    // The list is held by reference, so it has to outlive every capture made while the
    // subscription stands.
    Graphics::OnDrawScreen().Subscribe([&](DrawQueue& queue) { queue.Submit(list); });
    EXPECT_EQ(PixelAt({25, 75}), Color::Green());
    EXPECT_EQ(PixelAt({70, 25}), Color::Black());

    // Changes a texel after the texture has been drawn, then resizes, so the next capture must
    // show the new texel and the old one's settings together.
    glyphs.SetPixel(1, 1, Color::White());
    Engine::Get<Window>().Resize(640, 400);
    EXPECT_EQ(Graphics::Capture().width, 640);
    EXPECT_EQ(PixelAt({70, 25}), Color::Green());
    // This point is in the texel just set but beyond the scissor's edge at x = 80.
    EXPECT_EQ(PixelAt({90, 25}), Color::Black());
}

TEST_F(DrawingTest, ClearSolidAndHalfClearTexelsCoverAsMuch) {
    _camera->SetEnabled(false);
    Texture& picture = Texture::Create(3, 1);
    picture.SetFilter(TextureFilter::Nearest);
    // One row of red: clear, solid and half clear at 128 / 255, about 0.5. Stretched over 30
    // pixels each texel takes 10, so x = 5, 15 and 25 are their middles.
    picture.SetPixels({0, 0, 3, 1}, std::array<uint8_t, 12>{255, 0, 0, 0, 255, 0, 0, 255, 255, 0, 0, 128});
    DrawList list;
    list.SetTexture(&picture);
    const Color32 white{255, 255, 255};
    list.AddQuad({{0, 0}, {0, 1}, white}, {{0, 10}, {0, 0}, white}, {{30, 10}, {1, 0}, white},
                 {{30, 0}, {1, 1}, white});
    Graphics::OnDrawScreen().Subscribe([&](DrawQueue& queue) { queue.Submit(list); });
    EXPECT_EQ(PixelAt({5, 5}), Color::Black());
    EXPECT_EQ(PixelAt({15, 5}), Color::Red());
    EXPECT_NEAR(PixelAt({25, 5}).r, 0.5f, 0.01f);
}

TEST_F(DrawingTest, AMipmappedPictureDrawnSmallShowsTheMeanOfItsTexels) {
    _camera->SetEnabled(false);
    // Odd sizes that are no powers of two, so halving them for the smaller levels leaves
    // remainders.
    Bitmap checks = Bitmap::Blank(37, 21);
    for (int y = 0; y < checks.height; ++y) {
        for (int x = 0; x < checks.width; ++x) {
            const uint8_t red = (x + y) % 2 ? 255 : 0;
            std::ranges::copy(std::array<uint8_t, 4>{red, 0, static_cast<uint8_t>(255 - red), 255}, checks.At(x, y));
        }
    }
    Texture& picture = Texture::Create(std::move(checks));
    picture.SetFilter(TextureFilter::Mipmapped);
    DrawList list;
    list.SetTexture(&picture);
    const Color32 white{255, 255, 255};
    // Squeezes 37 texels into 3 pixels, about 12 to each. A single texel would read as pure red or
    // pure blue; the mean of the checks is near half of both, with no green.
    list.AddQuad({{10, 10}, {0, 1}, white}, {{10, 13}, {0, 0}, white}, {{13, 13}, {1, 0}, white},
                 {{13, 10}, {1, 1}, white});
    Graphics::OnDrawScreen().Subscribe([&](DrawQueue& queue) { queue.Submit(list); });
    const Color mean = PixelAt({11, 11});
    EXPECT_NEAR(mean.r, 0.5f, 0.15f);
    EXPECT_NEAR(mean.b, 0.5f, 0.15f);
    EXPECT_EQ(mean.g, 0);
}

TEST_F(DrawingTest, OnALargeScreenTheWorldMayBeStretchedButTheScreenListsStaySharp) {
    Engine::Get<Window>().Resize(1280, 720);
    Place(R"({"box": 2, "color": "#ff0000"})", R"("position": [4, 0, 2],)");
    DrawList list;
    const Color32 green{0, 255, 0};
    // A line one pixel wide, from x = 100 to 101. Stretching the lists with the world would smear
    // it into its neighbour.
    list.AddQuad({{100, 0}, {}, green}, {{100, 720}, {}, green}, {{101, 720}, {}, green}, {{101, 0}, {}, green});
    // Half over the box: a world stretched under the lists shows through them as it does when they are drawn over it.
    const Vector2 box = _camera->WorldToScreenPoint({4, 1, 2}).XY();
    const auto veil = [&](float x, float y) { return DrawVertex{{box.x + x, box.y + y, 0}, {}, {0, 0, 255, 128}}; };
    list.AddQuad(veil(0, 0), veil(0, 10), veil(10, 10), veil(10, 0));
    Graphics::OnDrawScreen().Subscribe([&](DrawQueue& queue) { queue.Submit(list); });
    for (const int level : {1, 2}) {
        Quality::SetLevel(level);
        EXPECT_TRUE(IsRedAt({4, 1, 2.2f}));
        EXPECT_FALSE(IsRedAt({0, 1, 2}));
        EXPECT_FALSE(IsRedAt({4, 1, -2}));
        EXPECT_EQ(PixelAt({100.5f, 300}), Color::Green());
        EXPECT_LT(PixelAt({101.5f, 300}).g, 0.9f);
        const Color veiled = PixelAt(box + Vector2{5, 5});
        // Farther points draw toward the middle of the picture, so this one lands about a pixel
        // left of the veil and gives the bare red to compare with.
        const Color red = ColorAt({4, 1, 2.2f});
        EXPECT_NEAR(veiled.r, red.r * 0.5f, 0.02f) << level;
        EXPECT_NEAR(veiled.b, 0.5f, 0.02f) << level;
        EXPECT_EQ(veiled.a, 1) << level;
    }
}

TEST_F(DrawingTest, TheFrameThatFirstOpensASceneDrawsItUnseen) {
    const auto scene = [](std::string_view part) {
        return fmt::format(R"([{{"position": [0, 14, -12], "rotation": [50, 0, 0], "components": {{"Camera": {{}}}}}},
                               {{"components": {{"MeshRenderer": {{"_mesh": {{"parts": [{}]}}}}}}}}])",
                           part);
    };
    LoadScene(scene(R"({"box": 2})"), "Box");
    Step();
    const int boxTriangles = Graphics::LastFrameStats().triangles;
    EXPECT_GT(boxTriangles, 0);
    LoadScene(scene(R"({"sphere": 2})"), "Ball");
    Step();
    const int ballTriangles = Graphics::LastFrameStats().triangles;
    // The two shapes must differ in count, or the last check could not tell which scene was drawn
    // last.
    EXPECT_GT(ballTriangles, boxTriangles);
    LoadScene(scene(R"({"box": 2})"), "Box");
    Step();
    // The counters keep the last frame drawn, so the ball's number means that opening the box
    // scene again drew nothing.
    EXPECT_EQ(Graphics::LastFrameStats().triangles, ballTriangles) << "the driver has kept what it made";
}

/// Its text is drawn then, but the page of the atlas that holds it is made by the first picture, as it would have been
/// without the unseen frame: a play numbers its objects the same whether or not frames are drawn.
TEST_F(DrawingTest, TheUnseenFrameDrawsTheScreensTextAndLeavesItsTextureToTheFirstPicture) {
    LoadScene(R"([{"position": [0, 14, -12], "rotation": [50, 0, 0], "components": {"Camera": {}}},
                  {"components": {"Canvas": {}}, "children": [{"components": {"RectTransform": {"size": [400, 100]},
                                                  "Label": {"text": "Ready", "font": "fonts/Body", "size": 40}}}]}])",
              "Words");
    // Taken after loading, so that the objects of the scene itself are not counted.
    const int loaded = EngineObject::InstanceIdsGiven();
    Step();
    EXPECT_EQ(EngineObject::InstanceIdsGiven(), loaded) << "the unseen frame";
    Graphics::SetDrawsEveryFrame(true);
    Step();
    EXPECT_EQ(EngineObject::InstanceIdsGiven(), loaded + 1) << "the first picture";
}

TEST_F(DrawingTest, TheWindowPausesResumesAndQuitsTheEngine) {
    const auto send = [](Uint8 kind) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
        SDL_PushEvent(&event);
    };
    Step();
    send(SDL_WINDOWEVENT_MINIMIZED);
    Step();
    EXPECT_TRUE(_engine->IsPaused());
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_CLOSE);
    // Both events are already queued, so the wait has something to take, and it must handle the
    // pair in one call.
    Engine::Get<Window>().WaitForEvents();
    EXPECT_FALSE(_engine->IsPaused());
    EXPECT_TRUE(_engine->IsQuitRequested());
}

using WindowTest = EngineTest;

TEST_F(WindowTest, SaysSoWhenThereIsNoGles) {
    // The dummy driver offers no OpenGL ES, which makes the window's constructor throw. The 1
    // replaces a value that is already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THAT([&] { Window(*_engine, {}); },
                testing::ThrowsMessage<NotSupportedError>(testing::HasSubstr("OpenGL ES 3.0")));
}

}  // namespace
