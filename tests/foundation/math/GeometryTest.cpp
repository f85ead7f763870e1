/*
 * Checks the maths for angles, poses, lines, turning circles, planes, camera blends and power
 * functions against results that can mostly be worked out by hand. Near compares vectors within a
 * small distance, since rotations rarely come out exact. Where a value type mirrors a scene
 * object, both get the same input and must agree. Several helpers return their results through
 * reference arguments, and the tests also check what these hold after a failure.
 */
#include "foundation/math/Geometry.h"

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/TextExtensions.h"
#include "foundation/math/BoundsTransforms.h"
#include "foundation/math/CameraBlend.h"
#include "foundation/math/CameraUtils.h"
#include "foundation/math/FunctionOfX.h"
#include "foundation/math/Transform2d.h"
#include "foundation/math/TurningCircle.h"
#include "support/EngineTest.h"

namespace {

using namespace KorviEngine;
using namespace MathHelper;
using GeometryTest = EngineTest;

template <class Vector>
testing::AssertionResult Near(Vector actual, std::type_identity_t<Vector> expected) {
    if (Vector::Distance(actual, expected) < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Extensions::TextOf(actual);
}

const Quaternion kQuarterTurn = Quaternion::Euler(0, 90, 0);

TEST_F(GeometryTest, AnglesAndAxes) {
    // The sign follows the axis: z to x is +90 about up, hence -90 about down.
    EXPECT_FLOAT_EQ(GetAngle({0, 0, 1}, {1, 0, 0}, {0, -1, 0}), -90);
    Vector3 axis;
    EXPECT_FLOAT_EQ(GetAxisAndAngle({0, 0, 2}, {3, 0, 0}, axis), Math::kPi / 2);
    // The axis found above turns z towards x, so the 2 moves from z to x and the 1 along the axis
    // stays.
    EXPECT_TRUE(Near(RotateVector3({0, 1, 2}, axis, Math::kPi / 2), {2, 1, 0}));
    // Opposite vectors have no single axis between them, and the result is 0 instead of a half
    // turn.
    EXPECT_EQ(GetAxisAndAngle({1, 0, 0}, {-1, 0, 0}, axis), 0);
    float angle;
    // The quaternion is not of unit length; normalised, it is a quarter turn about y.
    QuaternionToAxisAngleRad({0, 2, 0, 2}, axis, angle);
    EXPECT_TRUE(Near(axis * angle, {0, Math::kPi / 2, 0}));
    // The first three vectors have their largest part in x, y and z in turn. The cross product has
    // length 1 only if the result is both perpendicular and of unit length.
    for (const Vector3 v : {Vector3{3, 1, 2}, {1, 3, 2}, {2, 1, 3}, {0, 0, -1}}) {
        EXPECT_NEAR(Vector3::Cross(GeneratePerpVector3(v), v.Normalized()).Length(), 1, 1e-5);
    }
}

TEST_F(GeometryTest, PosesCombineAndUndo) {
    Vector3 position, inverse;
    Quaternion rotation, inverseRotation;
    // The second pose is taken in the frame of the first: the quarter turn carries (0, 0, 2) to
    // (2, 0, 0), and the offset of 1 makes it 3.
    CombineTransforms({1, 0, 0}, kQuarterTurn, {0, 0, 2}, kQuarterTurn, position, rotation);
    EXPECT_TRUE(Near(position, {3, 0, 0}));
    EXPECT_TRUE(Near(rotation * Vector3::Forward(), Vector3::Back()));
    InvertTransform(position, rotation, inverse, inverseRotation);
    // The outputs are also the first two inputs, so these must be read before they are
    // overwritten.
    CombineTransforms(position, rotation, inverse, inverseRotation, position, rotation);
    EXPECT_TRUE(Near(position, Vector3::Zero()));
    EXPECT_TRUE(Near(rotation * Vector3::Right(), Vector3::Right()));
    EXPECT_TRUE(Near(RotateVector2({2, 0}, Math::kPi / 2), {0, 2}));
}

TEST_F(GeometryTest, LinesAndTangents) {
    EXPECT_TRUE(Near(ClosestPointOnLineSegment({5, 1, 0}, {}, {2, 0, 0}), {2, 0, 0}));
    EXPECT_TRUE(Near(ClosestPointOnLineSegment2D({0.5f, 3}, {}, {2, 0}), {0.5f, 0}));
    float along = 1;
    // The result is counted in lengths of the direction vector: 3 along a direction of length 2 is
    // 1.5. A zero direction fails and resets it to 0.
    EXPECT_TRUE(ClosestPointOnLine({3, 4, 0}, {}, {2, 0, 0}, along));
    EXPECT_FLOAT_EQ(along, 1.5f);
    EXPECT_FALSE(ClosestPointOnLine({3, 4, 0}, {}, {}, along));
    EXPECT_EQ(along, 0);
    Vector2 found;
    EXPECT_TRUE(IntersectionOfLines({}, {1, 0}, {2, -1}, {0, 1}, found.x, found.y));
    EXPECT_TRUE(Near(found, {2, 1}));
    // The lines pass each other one unit apart in z. They come closest at x = 3, three steps along
    // the first and two along the second.
    EXPECT_TRUE(ClosestPointOnLines({}, {1, 0, 0}, {1, -2, 1}, {1, 1, 0}, found.x, found.y));
    EXPECT_TRUE(Near(found, {3, 2}));
    // Parallel lines have no single closest pair, so both values are cleared.
    EXPECT_FALSE(ClosestPointOnLines({}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, found.x, found.y));
    EXPECT_EQ(found, Vector2::Zero());
    // The result is the unit normal of the shared tangent: its x is the difference in radii over
    // the distance, (2 - 1) / 4 = 0.25.
    EXPECT_TRUE(FindConnectingTangent({}, 2, {4, 0}, 1, found));
    EXPECT_TRUE(Near(found, {0.25f, 0.9682458f}));
    EXPECT_FALSE(FindConnectingTangent({}, 2, {}, 1, found));
}

TEST_F(GeometryTest, TurningCircle) {
    EXPECT_TRUE(Near(GetCircleCenter({}, {}, {10, 0, 10}), {-14.142136f, 0, 0}));
    EXPECT_NEAR(GetArcDistance({}, {}, {10, 0, 10}), 5.5539, 1e-3);
    // A target straight along z gives an infinite arc, yet the speed limit for the same target
    // stays finite.
    EXPECT_EQ(GetArcDistance({}, {}, {0, 0, 5}), Math::kInfinity);
    EXPECT_FLOAT_EQ(GetMaxSpeed({}, {}, {0, 0, 5}, 0, 1, 1, 4), 200);
    EXPECT_EQ(GetMaxSpeed({}, {}, {5, 0, 0}, 0, 1, 1, 4), 1);
}

TEST_F(GeometryTest, ValueTransformsAgreeWithSceneObjects) {
    SceneObject& object = Spawn(R"({"position": [1, 2, 3], "rotation": [20, 50, 70]})");
    const SimpleTransform pose = object;
    const Bounds box{{4, 5, 6}, {1, 2, 3}};
    EXPECT_TRUE(Near(TransformBounds(pose, box).center, TransformBounds(object, box).center));
    EXPECT_TRUE(Near(TransformBounds(pose, box).extents, TransformBounds(object, box).extents));
    EXPECT_TRUE(Near(InverseTransformBounds(pose, box).center, InverseTransformBounds(object, box).center));
    EXPECT_TRUE(Near(InverseTransformBounds(pose, box).extents, InverseTransformBounds(object, box).extents));
    // Gives the signs, in the box's own axes, of the corner furthest along a world direction.
    // After the quarter turn, world x is the box's z and world z its negative x.
    EXPECT_EQ(GetBoxMaxCorner(kQuarterTurn, {1, -1, 1}), (Vector3{-1, -1, 1}));
    EXPECT_THROW(pose(0, 3), IndexError);

    Rotation3d rotation(object);
    EngineTransformRotationWrapper wrapper(&object);
    // Only the direction counts, not its length. With right at -z and up at y, forward must come
    // out as x, both for the value and for the object behind the wrapper.
    rotation._pRight({0, 0, -5});
    wrapper._pRight({0, 0, -5});
    EXPECT_TRUE(Near(rotation[0], {0, 0, -1}));
    rotation._pUp({0, 2, 0});
    wrapper._pUp({0, 2, 0});
    EXPECT_TRUE(Near(object.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(rotation._pForward(), {1, 0, 0}));
}

TEST_F(GeometryTest, AMirrored2dTransformMapsBack) {
    Transform2d pose({1, 1}, Math::kPi / 2);
    EXPECT_TRUE(Near(pose.TransformPoint({1, 2}), {-1, 2}));
    pose.IsRightHanded(true);
    EXPECT_TRUE(Near(pose.InverseTransformPoint(pose.TransformPoint({3, 4})), {3, 4}));
    pose.SetIdentity();
    // SetIdentity clears position and angle but keeps the handedness set above, so x is still
    // mirrored, while Right is not.
    EXPECT_TRUE(Near(pose.TransformPoint({1, 2}), {-1, 2}));
    EXPECT_TRUE(Near(pose.Right(), {1, 0}));
    EXPECT_EQ(Transform2d::Identity().ToString(), "[(0.00, 0.00),0]");
}

TEST_F(GeometryTest, APlaneKeepsItsPoints) {
    SceneObject& object = Spawn(R"({"position": [1, 5, 0], "rotation": [30, 0, 10], "scale": 2})");
    const Plane plane{Vector3::Up(), 2};
    const Plane moved = TransformPlane(&object, plane);
    // The local point has y = -2, which lies on the plane because 2 is added to the dot product
    // with the normal. It must still lie on the plane once both are moved.
    EXPECT_NEAR(moved.SignedDistance(object.TransformPoint({7, -2, 1})), 0, 1e-4);
    EXPECT_NEAR(InverseTransformPlane(&object, moved).distance, 2, 1e-4);
    EXPECT_EQ(TransformPlane(nullptr, plane), plane);
    EXPECT_EQ(TransformPlane(&Spawn("{}"), plane), plane);
}

TEST_F(GeometryTest, ACameraBlendsAndLooksAtTheGround) {
    auto& camera = Make<Camera>();
    auto& above = *Spawn(R"({"position": [2, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}})")
                       .GetComponent<Camera>();
    const CameraState start = camera;
    int completions = 0;
    CameraBlend blend(camera, start, start, 2, Easing::EaseType::Linear, [&] { ++completions; });
    // Passing a camera replaces the end state: one of two seconds leads halfway from the origin to
    // (2, 10, 0).
    blend.Update(above, 1);
    EXPECT_TRUE(Near(camera.Object().Position(), {1, 5, 0}));
    blend.Update(5);
    // The callback runs again for an update after the end, hence the count of 2.
    blend.Update(1);
    EXPECT_EQ(completions, 2);

    Vector3 hit;
    EXPECT_TRUE(CameraUtils::ViewToWorldPositionOnPlane(&camera, {0.5f, 0.5f}, Plane(), hit));
    EXPECT_TRUE(Near(hit, {2, 0, 0}));
    // This plane is at y = 20, above a camera at 10 that looks down, so the ray never meets it.
    EXPECT_FALSE(CameraUtils::ViewToWorldPositionOnPlane(&camera, {0.5f, 0.5f}, {Vector3::Up(), -20}, hit));

    std::unique_ptr<CameraBlend> cut;
    // The callback destroys the blend while its own Update is running, so Update must not touch
    // its members after calling it. A duration of 0 lands on the end state at once.
    cut = std::make_unique<CameraBlend>(camera, above, start, 0, Easing::EaseType::EaseIn, [&] { cut.reset(); });
    cut->Update(0);
    EXPECT_TRUE(Near(camera.Object().Position(), {}));
    EXPECT_FALSE(cut);
}

TEST_F(GeometryTest, AFunctionOfXRunsAndDescribesItself) {
    using Segment = FunctionOfX::FunctionSegment;
    // The flag in the last segment selects the fractional power. At x = 4 the sum is 1 - 12 + 32 +
    // 0.5 * 8 = 25.
    FunctionOfX function{{Segment{1, 0}, Segment{-3, 1}, Segment{2, 2}, Segment{0.5f, 0, true, 1.5f}}};
    EXPECT_FLOAT_EQ(function.Run(4), 25);
    // Terms are written from the highest power down, whatever order the segments were given in.
    EXPECT_EQ(FunctionOfX::MakeFunctionDescriptionString(function._segments), "2x^2 + 0.5x^1.5 -3x + 1");
    EXPECT_EQ(FunctionOfX::MakeFunctionDescriptionString({}), "0");
}

}  // namespace
