#include "foundation/math/MathHelper.h"

#include <climits>

#include "engine/core/Errors.h"
#include "foundation/math/Easing.h"
#include "foundation/math/Interpolation.h"
#include "foundation/math/SimEqSolver.h"
#include "support/EngineTest.h"

namespace {

using namespace MathHelper;
using Easing::EaseType;
using Easing::FadeType;

TEST(MathHelper, FloatsRoundAwayFromZeroAndDoublesToEven) {
    EXPECT_EQ(RoundToPrecision(2.5f, 0), 3);
    EXPECT_EQ(RoundToPrecision(2.5, 0), 2);
    EXPECT_EQ(RoundToPrecision(1.25f, 1), 1.3000001f);
    EXPECT_FLOAT_EQ(RoundToPrecision(-0.125f, 2), -0.13f);
    EXPECT_THROW(RoundToPrecision(NAN, 10), IndexError);
    EXPECT_THROW(RoundToPrecision(1.0, 16), ArgumentError);
    EXPECT_EQ(RoundVector3ToPrecision({0.125f, -2.5f, 1.23456f}, 2), (Vector3{0.13f, -2.5f, 1.23f}));
    EXPECT_THROW(RoundVector3ToPrecision({}, 10), IndexError);
}

TEST(MathHelper, RoundingLeavesAloneWhatItCannotScale) {
    EXPECT_EQ(RoundToPrecision(12345.678f, 9), 12345.678f);
    EXPECT_TRUE(std::isnan(RoundToPrecision(NAN, 2)));
}

TEST(MathHelper, WrapsWithoutOverflow) {
    EXPECT_EQ(WrapAngles({180, -181, 540}), (Vector3{-180, 179, -180}));
    EXPECT_EQ(Wrap01(-1e-9f), 1);
    EXPECT_EQ(Wrap(-1, 0, 3), 2);
    EXPECT_EQ(Wrap(7, 2, 5), 4);
    EXPECT_EQ(Wrap(INT_MAX, INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(Wrap(1, 3, 0), -2);
    EXPECT_THROW(Wrap(1, 3, 3), ArgumentError);
}

TEST(MathHelper, SolvesQuadraticsWithRealRootsOnly) {
    float r1, r2;
    EXPECT_TRUE(SolveQuadratic(-1, 3, -2, r1, r2));
    EXPECT_EQ(std::pair(r1, r2), std::pair(2.f, 1.f));
    EXPECT_FALSE(SolveQuadratic(0, 1, 1, r1, r2));
    EXPECT_FALSE(SolveQuadratic(1, 0, 1, r1, r2));
    EXPECT_EQ(std::pair(r1, r2), std::pair(0.f, 0.f));
}

TEST(MathHelper, NamesEachInvalidComponent) {
    LogRecorder log;
    CheckNan(Vector3{NAN, 1, INFINITY}, "aim");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"NaN: vec.x: aim", "NaN: vec.z: aim"}));
}

TEST(MathHelper, ApproachesByHalfLives) {
    EXPECT_EQ(LambdaApproach(0.f, 10, 1, 2), 7.5f);
    EXPECT_EQ(LambdaApproach(0.f, 10, 1, -1), 0);
    EXPECT_EQ(LambdaApproach(0.f, 10, 0, 0), 10);
    EXPECT_EQ(LambdaDecay(10, 1, -1), -10);
    EXPECT_FLOAT_EQ(EaseTowards(0.f, 10, 1, 2), 13.704013f);
    EXPECT_EQ(Lerp(0.f, 0.f, 1000.f, 20.f, 1920.f), 38.399998f);
}

TEST(MathHelper, SpringStepReportsItsEnergyChange) {
    float pos = 1, vel = 0;
    EXPECT_NEAR(StepSpring(pos, vel, 1, 0, 0, 1, 0.1f), 1.2517e-5, 1e-7);
    EXPECT_FLOAT_EQ(pos, 0.995f);
    EXPECT_FLOAT_EQ(vel, -0.1f);
}

TEST(SimEqSolver, GivesTheUnknownsInTheirOwnOrder) {
    SimEqSolver solver;
    EXPECT_EQ(*solver.Solve({{0, 1, 3}, {1, 0, 5}}), (std::vector<float>{5, 3}));
    EXPECT_EQ(solver.Solve({{1, 2, 3}, {2, 4, 6}}), nullptr);
    const std::vector<float> solution = *solver.Solve({{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 9, -10}});
    EXPECT_TRUE(ApproxEquals(Vector3{solution[0], solution[1], solution[2]}, {2, 3, -1}, 1e-4f));
    EXPECT_THROW(solver.Solve({{1, 0}, {0, 1}}), IndexError);
}

TEST(Easing, EveryCurveRunsFromStartToEndAndMirrorsItsPartners) {
    for (int in = 1; in <= 19; in += 3) {
        SCOPED_TRACE(EnumName(EaseType{in}));
        const auto at = [in](int variant, float x) { return Easing::Ease(EaseType{in + variant}, x * 2, 2, 0.f, 1.f); };
        for (int variant = 0; variant < 3; ++variant) {
            EXPECT_NEAR(at(variant, 0), 0, 1e-6);
            EXPECT_NEAR(at(variant, 1), 1, 1e-6);
        }
        EXPECT_NEAR(at(0, 0.3f), 1 - at(1, 0.7f), 1e-5);
        EXPECT_NEAR(at(2, 0.3f), 1 - at(2, 0.7f), 1e-5);
    }
}

TEST(Easing, CurvesHaveTheirShapes) {
    using enum EaseType;
    const std::pair<EaseType, float> halfway[] = {{EaseIn, 0.25f},
                                                  {EaseInSine, 0.292893f},
                                                  {EaseInExpo, 0.03125f},
                                                  {EaseInCircle, 0.133975f},
                                                  {EaseInElastic, -0.015625f},
                                                  {EaseInBack, -0.0876975f},
                                                  {EaseOutBounce, 0.765625f},
                                                  {EaseType{22}, 0.5f}};
    for (const auto& [type, value] : halfway)
        EXPECT_NEAR(Easing::Ease(type, 1, 2, 0.f, 1.f), value, 1e-5) << EnumName(type);
    EXPECT_EQ(Easing::Ease(EaseInBack, 1, 2, Color::Black(), Color::White()), Color::Black());
}

TEST(Easing, WavesRiseAndFallAndAlwaysEnd) {
    const auto wave = [](float time, float duration, int cycles, FadeType fade = FadeType::None) {
        return Easing::Wave(EaseType::Linear, time, duration, 0.f, 10.f, cycles, fade);
    };
    EXPECT_EQ(wave(0.75f, 1, 1), 5);
    EXPECT_EQ(wave(0.75f, 1, 2), 10);
    EXPECT_EQ(wave(0.75f, 1, 2, FadeType::InOut), 5);
    EXPECT_EQ(wave(1, 0, 1), 0);
    EXPECT_EQ(wave(1, 1, -1), 0);
    EXPECT_EQ(wave(1e30f, 1, 1), 0);
}

}  // namespace
