/*
 * Draws debug shapes, profiler sections, icons and floating text through the engine and checks
 * what comes out. The cheap tests read the lines collected in DebugLines or a text dump, stepping
 * frames to clear or time things. The picture tests run on an offscreen renderer and compare
 * pixels, so they need a camera in the scene before anything is captured.
 */
#include "debug/DebugTools.h"
#include "debug/draw/DebugDraw.h"
#include "debug/draw/DebugFPSDisplay.h"
#include "debug/draw/DebugFloatingText.h"
#include "debug/draw/DebugProfiler.h"
#include "debug/draw/DrawArrow.h"
#include "debug/draw/IconCreator.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DebugLines.h"
#include "support/OffscreenTest.h"

using namespace DebugDraw;

namespace {

constexpr Color kInk = Color::Cyan();

class DrawTest : public EngineTest {};

// Each case pairs a draw call with the exact number of lines it must add. Zero, negative, tiny and
// infinite sizes are included because they decide loop counts: a step of 0 still gives a circle 4
// lines, and a step of 1e-30 stops at 65536.
TEST_F(DrawTest, ShapesHaveTheirLinesWhateverTheSizes) {
    const auto sector = [](float inner, float outer, float sweep, float edge) {
        return [=] { DrawCircleSectorImmediate({}, {}, inner, outer, 0, sweep, edge, kInk, kInk); };
    };
    const auto arrow = [](DrawArrow::ArrowType type) {
        return [=] { DrawArrow::ForDebug({}, Vector3::Right(), 0, {}, type); };
    };
    // The plane counts follow 2 * (n + 1): size 10 gives 22 lines and size 3 gives 8. A spacing of
    // 0, an infinite size or the Forward normal gives none.
    const std::vector<std::pair<std::function<void()>, size_t>> cases = {
        {[] { DrawBox({}, Vector3::One(), kInk); }, 12},
        {[] { DrawStar({}, 1, 2, kInk); }, 24},
        {[] { DrawPlane({}, Vector3::Up(), 10, kInk); }, 22},
        {[] { DrawPlane({}, Vector3::Up(), 3, kInk); }, 8},
        {[] { DrawPlane({}, Vector3::Up(), 3, kInk, {}, 0); }, 0},
        {[] { DrawPlane({}, Vector3::Forward(), 3, kInk); }, 0},
        {[] { DrawPlane({}, Vector3::Up(), Math::kInfinity, kInk); }, 0},
        {[] { DrawCircle({}, 1, 0, kInk, {}); }, 4},
        {[] { DrawCircle({}, 1, 1e-30f, kInk, {}); }, 1 << 16},
        {[] { DrawCylinder({}, 1, 1, 1, kInk, {}); }, 21},
        {sector(0, 2, 1, 1), 4},
        {sector(1, 2, 0, 1), 2},
        {sector(1, 2, 1, 0), 0},
        {sector(-1, 2, 1, 1), 4},
        {sector(0, 1, 6, 1e-4f), 64},
        {sector(1, 0, 6, 1e-30f), 64},
        {arrow(DrawArrow::ArrowType::Double), 6},
        {arrow(DrawArrow::ArrowType::Solid), 82},
        {arrow(DrawArrow::ArrowType::Fat), 2},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A new frame drops the lines of the case before, so the count below belongs to this case
        // alone.
        Step();
        cases[i].first();
        EXPECT_EQ(DebugLines::Lines().size(), cases[i].second) << "case " << i;
        // One NaN or infinite coordinate in either end spreads through the sum into the length, so
        // a single test covers both points.
        for (const auto& line : DebugLines::Lines()) ASSERT_TRUE(std::isfinite((line.from + line.to).Length())) << i;
    }
}

// The second override is refused with a warning and the first stays in force. It covers all 12
// edges of the box as one call, and the line drawn next is back to normal.
TEST_F(DrawTest, AnOverrideLastsForOneCall) {
    DrawLineFunc(EDrawLineFunc::Gizmos);
    DrawLineFunc(EDrawLineFunc::Debug);
    EXPECT_TRUE(_log.Take(LogKind::Warning, "Override draw-line function already set"));
    DrawBox({}, Vector3::One(), kInk);
    DrawLine({}, Vector3::One(), kInk);
    EXPECT_EQ(std::ranges::count(DebugLines::Lines(), true, &DebugLines::Line::isGizmo), 12);
    EXPECT_FALSE(DebugLines::Lines().back().isGizmo);
}

// Frames last a sixtieth of a second, so x gets 2 * 3 frames = 100 ms and y gets 2 * 6 = 200 ms,
// which add up to 300 ms for A. Times are summed over both runs, while the counter prints 1.
TEST_F(DrawTest, TheProfilerSumsRunsAndIgnoresTheEndOfARefusedSection) {
    DebugProfiler profiler(4);
    profiler.Reset();
    for (int run = 0; run < 2; ++run) {
        profiler.BeginSection("A", "x");
        profiler.Increment("hits");
        Step(3);
        profiler.SplitSection("y");
        // The capacity of 4 is used up by now. The EndSection that follows must not close y, or
        // the six frames after it would be missing from y's time.
        profiler.BeginSection("no room");
        profiler.EndSection();
        Step(6);
        profiler.EndSection();
    }
    profiler.FinalizeFrame();
    EXPECT_EQ(profiler.Dump(), "root:300.00ms\n  A:300.00ms\n    x:100.00ms\n      hits:1\n    y:200.00ms\n");
}

TEST_F(DrawTest, TheFrameRateReadsZeroUntilItIsMeasured) {
    auto& display = Make<DebugFPSDisplay>();
    EXPECT_EQ(display._pCurrentFpsString(), "0");
    StepSeconds(1.2f);
    EXPECT_THAT(display._pCurrentFpsString(), testing::AnyOf("60", "62"));
}

class PictureTest : public OffscreenTest {
protected:
    void Boot() override { RegisterDebugTypes(); }

    SceneObject& AddCamera() {
        return Spawn(R"({"tag": "MainCamera", "position": [0, 0, -5], "components": {"Camera": {}}})");
    }
};

TEST_F(PictureTest, AnIconRecoversEachPixelsOpacity) {
    auto& creator = Make<IconCreator>();
    EXPECT_THROW(creator.CreateIcon(nullptr), NullReferenceError);
    AddCamera();
    DrawQuadImmediate({-9, 0, 0}, {-9, 9, 0}, {0, 9, 0}, {0, 0, 0}, Color::Green(), Color::Clear());
    DrawQuadImmediate({9, 0, 0}, {9, 9, 0}, {0, 9, 0}, {0, 0, 0}, Color::Red().WithAlpha(0.5f), Color::Clear());
    // The callback has to run before CreateIcon returns, because the file is read straight
    // afterwards. The temporary stream closes at the end of its statement, so the PNG is complete
    // by then.
    const auto file = DataPath() / "icon.png";
    creator.CreateIcon([&](const std::vector<uint8_t>& png) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    });
    const std::string png = Content::ReadFile(file);
    // In a PNG the 8-byte signature, the chunk length and type (8), the width and height (8) and
    // the bit depth (1) come first, which puts the colour type at offset 25.
    constexpr size_t kColourTypeByte = 25;
    constexpr char kTrueColourWithAlpha = 6;
    ASSERT_GT(png.size(), kColourTypeByte);
    EXPECT_EQ(png[kColourTypeByte], kTrueColourWithAlpha);
    const Bitmap icon = Bitmap::Decode({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
    ASSERT_EQ(icon.width, 512);
    const auto at = [&](int x, int y) { return std::vector<int>(icon.At(x, y), icon.At(x, y) + 4); };
    using testing::ElementsAre;
    EXPECT_THAT(at(100, 400), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(at(100, 100), ElementsAre(0, 255, 0, 255));
    // An alpha of 0.5 is about 127 of 255. Red stays near full strength, so the colour must not
    // come out darkened by its own transparency.
    EXPECT_THAT(at(400, 100), ElementsAre(testing::Ge(250), 0, 0, testing::AllOf(testing::Ge(126), testing::Le(129))));
}

TEST_F(PictureTest, FloatingTextLastsForOneFrame) {
    SceneObject& camera = AddCamera();
    Step();
    const Bitmap empty = Graphics::Capture();
    DebugFloatingText::Draw({}, Vector3::Up(), "Here", kInk, &camera);
    EXPECT_TRUE(Graphics::Capture().pixels != empty.pixels);
    Step();
    EXPECT_TRUE(Graphics::Capture().pixels == empty.pixels);
}

}  // namespace
