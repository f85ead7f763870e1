/*
 * Fixes the conventions of the math types: handedness, order of turns, units and rounding. Other
 * code relies on these silently, so the expected values are ones that can be worked out by hand,
 * and a changed sign or order fails here first.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Curve.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Plane.h"

namespace {

testing::AssertionResult Near(Vector3 a, Vector3 b) {
    // Rotations through sines and cosines aren't exact, so a thousandth of a unit is allowed.
    if (Vector3::Distance(a, b) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.x << ", " << a.y << ", " << a.z;
}

TEST(Quaternion, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
    // Z turns right to up, X turns up to forward, and Y turns forward to right. Taken in the
    // opposite order, the turns would end at left.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right()));
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90);
}

TEST(Quaternion, EulerAnglesComeBackPositive) {
    EXPECT_TRUE(Near(Quaternion::Euler(-30, 200, -10).EulerAngles(), {330, 200, 350}));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 360, 0).EulerAngles(), {0, 0, 0}));
    // Looking straight down, yaw and roll turn about the same axis. The whole turn must come back
    // as yaw.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 40, 0).EulerAngles(), {90, 40, 0}));
}

TEST(Quaternion, AimsAlongAwkwardDirections) {
    // Up and down are parallel to the usual up vector, which leaves the roll open.
    for (const Vector3 target : {Vector3::Back(), Vector3::Up(), Vector3::Down(), Vector3{1, 2, -3}.Normalized()}) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(target) * Vector3::Forward(), target));
        // Opposite directions have no single axis of rotation, so one has to be chosen.
        EXPECT_TRUE(Near(Quaternion::FromTo(-target, target) * -target, target));
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // A yaw of 270 is nearer by 90 degrees the other way, so a 10 degree step leads to 350.
    EXPECT_TRUE(Near(Quaternion::RotateTowards({}, Quaternion::Euler(0, 270, 0), 10).EulerAngles(), {0, 350, 0}));
}

TEST(Matrix4, AgreesWithItsPartsAndInverts) {
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    const Matrix4 matrix = Matrix4::Trs({1, 2, 3}, rotation, {2, 3, 4});
    const Vector3 moved = matrix.MultiplyPoint(Vector3::One());
    // Scale comes first, then rotation, then translation.
    EXPECT_TRUE(Near(moved, Vector3{1, 2, 3} + rotation * Vector3{2, 3, 4}));
    EXPECT_TRUE(Near(matrix.Inverse().MultiplyPoint(moved), Vector3::One()));
    // At 90 degrees and depth 10 the view reaches 10 up and, with aspect 2, 20 sideways. The point
    // is the far corner.
    EXPECT_TRUE(Near(Matrix4::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, 10}), {1, 1, 1}));
}

TEST(Ray, HitsOnlyWhatLiesAhead) {
    const Ray down({0, 5, 0}, {0, -2, 0});
    // The answer is 5 units and not 2.5, so the direction's length of 2 doesn't count.
    EXPECT_EQ(Plane{}.Raycast(down), 5);
    EXPECT_FALSE(Plane{}.Raycast({{0, 5, 0}, Vector3::Up()}));
    // The second argument is half the size: the box reaches up to y = 1, which is 4 below the
    // ray's start.
    EXPECT_EQ(Bounds({}, Vector3::One()).Raycast(down), 4);
    EXPECT_FALSE(Bounds({3, 0, 0}, Vector3::One()).Raycast(down));
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

TEST(Color, ParsesHexadecimal) {
    EXPECT_EQ(Color32::From(*Color::Parse("#Ff8000")), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(Color32::From(*Color::Parse("#01020304")), (Color32{1, 2, 3, 4}));
    // The last two have the right length but hold a character that isn't a hex digit.
    for (const char* bad : {"", "ff8000", "#ff80", "#ff800g", "#-f8000"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Math, ConversionsSaturateAndDampingSettles) {
    EXPECT_EQ(Math::TruncateToInt(1e20), INT32_MAX);
    EXPECT_EQ(Math::TruncateToInt(NAN), 0);
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    float value = 0, velocity = 0;
    // Velocity carries over between calls. The 120 frames last two seconds, ten times the
    // smoothing time.
    for (int frame = 0; frame < 120; ++frame) value = Math::SmoothDamp(value, 10, velocity, 0.2f, 1 / 60.f);
    EXPECT_NEAR(value, 10, 1e-3);
}

}  // namespace
