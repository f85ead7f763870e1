/*
 * Checks cameras, culling, skinned bounds, particle effects and images through the values they
 * return, without looking at a drawn picture. The camera test compares several conversions with
 * each other, so that one wrong sign or scale breaks the agreement. Tests about time step the
 * engine by frames or seconds and then ask for the state. The image tests decode small drawings
 * whose upper half is red and whose lower half is empty, which also shows which way up the rows
 * run.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/core/Display.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleRecipe.h"
#include "support/EngineTest.h"

namespace {

/// All that must work without a window.
using ViewTest = EngineTest;

// The tolerance serves world units and pixels alike.
void ExpectNear(Vector3 actual, Vector3 expected) { EXPECT_LT(Vector3::Distance(actual, expected), 1e-2); }

TEST_F(ViewTest, PointsRaysAndMatricesAgree) {
    Display::SetSize(200, 100);
    Camera& camera = Make<Camera>();
    camera.SetFieldOfView(90);
    // With a field of view of 90 degrees the view at depth 10 reaches 10 up and, at an aspect of
    // 2, 20 sideways. So x is 100 + 100 * 10 / 20 = 150 and y is 50 - 50 * 5 / 10 = 25, while z
    // keeps the depth.
    ExpectNear(camera.WorldToScreenPoint({10, -5, 10}), {150, 25, 10});
    // A point behind the camera is told apart by its negative depth, so callers have to look at z
    // before they use x and y.
    EXPECT_LT(camera.WorldToViewportPoint({0, 0, -3}).z, 0);

    camera.Object().SetPose({1, 14, -9}, Quaternion::Euler(50, 20, 0));
    for (const bool isOrthographic : {false, true}) {
        camera.SetOrthographic(isOrthographic);
        const Vector3 point{4, 1, 2};
        const Vector3 screen = camera.WorldToScreenPoint(point);
        ExpectNear(camera.ScreenToWorldPoint(screen), point);
        const Ray ray = camera.ScreenPointToRay(screen.XY());
        // The distance is measured from the ray's own origin, so the check holds wherever along
        // the line of sight the ray begins.
        ExpectNear(ray.PointAt(Vector3::Distance(ray.origin, point)), point);
        const Vector2 clip = camera.ViewProjectionMatrix().ProjectPoint(point).XY();
        // Clip coordinates run from -1 to 1 and viewport coordinates from 0 to 1. The matrix
        // result has no matching depth, so z is borrowed from the screen point.
        ExpectNear(Vector3::FromXY((clip + Vector2::One()) / 2, screen.z), camera.WorldToViewportPoint(point));
    }
}

TEST_F(ViewTest, ACullingGroupReportsOnlyChanges) {
    Camera& camera = Make<Camera>();
    std::vector<std::pair<int, bool>> reports;
    CullingGroup group;
    group.SetCamera(&camera);
    // The third sphere has its centre behind the camera but reaches 1 unit past it, so it counts
    // as visible before the turn as well as after it.
    group.SetSpheres({{{0, 0, 10}, 1}, {{0, 0, -10}, 1}, {{0, 0, -2}, 3}});
    group._OnVisibilityChanged.Subscribe([&](int index, bool isVisible) { reports.emplace_back(index, isVisible); });
    Step(3);
    camera.Object().SetEulerAngles({0, 180, 0});
    Step(3);
    // Spheres start out as not visible: the second one gets no report until the turn brings it
    // into view. The third stays visible throughout and is reported once, however many frames
    // pass.
    EXPECT_THAT(reports,
                testing::ElementsAre(std::pair(0, true), std::pair(2, true), std::pair(0, false), std::pair(1, true)));
}

TEST_F(ViewTest, ASkinnedMeshIsWhereItsBonesAre) {
    Make<Camera>();
    SceneObject& walker = Spawn(R"({"template": "templates/sample/Walker", "position": [0, 0, -20]})");
    EXPECT_FALSE(walker.GetComponent<Renderer>()->IsVisible());
    // The object itself stays at z = -20, behind the camera. Moving the bone alone has to bring
    // the renderer into view, and without a step in between.
    walker.FindChild("Hips")->SetPosition({0, 0, 10});
    EXPECT_TRUE(walker.GetComponent<Renderer>()->IsVisible());
}

TEST_F(ViewTest, AnEffectPlaysByGameTimeUntilItsLastParticleCanHaveDied) {
    SceneObject& object = Spawn(R"({
        "components": {"ParticleEffect": {"_recipe": {"duration": 1, "emitters": [{"rate": 5, "life": [0.2, 0.5]}]}}},
        "children": [{"components": {"ParticleEffect": {"_recipe": "particles/Fire", "_playOnEnable": false}}}]})");
    ParticleEffect& burst = *object.GetComponent<ParticleEffect>();
    ParticleEffect& fire = *object.Child(0).GetComponent<ParticleEffect>();
    // One second of emitting plus the longest life of 0.5 gives 1.5, whatever lives are drawn at
    // random.
    EXPECT_FLOAT_EQ(burst.Duration(), 1.5f);
    StepSeconds(1.4f);
    Time::SetScale(0);
    // A full second at scale 0 must not use up the 0.1 seconds that are left. The 0.2 seconds
    // after it then pass the end.
    Step(60);
    EXPECT_TRUE(burst.IsPlaying());
    Time::SetScale(1);
    StepSeconds(0.2f);
    EXPECT_FALSE(burst.IsPlaying() || fire.IsPlaying());

    // Playing the parent also starts the child effect, which did not start by itself. Stop reaches
    // the child too, but it goes on playing until its last particles are gone.
    burst.Play();
    StepSeconds(3);
    EXPECT_TRUE(fire.IsEmitting());
    burst.Stop();
    EXPECT_TRUE(StepUntil([&] { return !fire.IsPlaying(); }));
}

TEST_F(ViewTest, TexturesLoadFromPngAndSvg) {
    WriteContent("Flag.svg", R"(<svg width="8" height="4"><rect width="8" height="2" fill="#ff0000"/></svg>)");
    const Texture& flag = Content::Load<Texture>("Flag");
    const std::vector<uint8_t> png = flag.ToBitmap().EncodePng();
    const Texture& copy = Texture::Create(Bitmap::Decode(png));
    EXPECT_EQ(copy.GetPixel(7, 0), Color::Red());
    EXPECT_EQ(copy.GetPixel(7, 3).a, 0);
    EXPECT_THROW(copy.GetPixel(8, 0), IndexError);
    // Twenty bytes end inside the PNG header chunk, after a valid signature, so the decoder has to
    // notice data that stops short.
    EXPECT_THROW(Bitmap::Decode(std::span(png).first(20)), FormatError);
}

TEST_F(ViewTest, AnSvgIsDrawnAtTheWidthAskedForInItsProportions) {
    constexpr std::string_view kFlag = R"(<svg viewBox="0 0 8 4"><rect width="8" height="2" fill="#ff0000"/></svg>)";
    for (const int width : {8, 3, 37}) {
        const Bitmap flag = Bitmap::FromSvg(kFlag, width);
        EXPECT_EQ(flag.width, width);
        // The drawing is twice as wide as high and halves round up: 8 gives 4, 3 gives 2 and 37
        // gives 19.
        EXPECT_EQ(flag.height, (width + 1) / 2);
        EXPECT_EQ(flag.At(width - 1, 0)[0], 255);
        EXPECT_EQ(flag.At(0, flag.height - 1)[3], 0);
    }
    EXPECT_THROW(Bitmap::FromSvg("<svg", 8), FormatError);
}

TEST_F(ViewTest, TheGamesMaterialsAndParticlesLoad) {
    // Nothing is compared here. A file that makes Load throw fails the test.
    for (const std::string& path : Content::List("materials")) Content::Load<Material>(path);
    for (const std::string& path : Content::List("particles")) Content::Load<ParticleRecipe>(path);
}

}  // namespace
