/*
 * Answers questions about angles, poses, lines, segments and circles, and hands back multiple
 * results through reference parameters. Queries on a pair of lines are turned into two linear
 * equations and go through one shared solver, while the segment queries share one template for 2D
 * and 3D. Where a bool is returned, it tells whether the outputs describe a real solution.
 */
#include "foundation/math/Geometry.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/extensions/VectorExtensions.h"
#include "foundation/math/MathHelper.h"
#include "foundation/math/SimEqSolver.h"

namespace MathHelper {
namespace {

/// Each row holds two coefficients and a right-hand side. The scratch space is kept, so that no later call allocates.
bool SolvePair(std::initializer_list<float> firstRow, std::initializer_list<float> secondRow, float& a, float& b) {
    // Calls share this solver and matrix, so two threads must not be in here at once.
    static SimEqSolver solver(2);
    static SimEqSolver::Matrix equations(2);
    equations[0] = firstRow;
    equations[1] = secondRow;
    const std::vector<float>* solution = solver.Solve(equations);
    a = solution ? (*solution)[0] : 0;
    b = solution ? (*solution)[1] : 0;
    return solution != nullptr;
}

// The two dot products carry the same factor, the segment's length, so their ratio gives the blend
// directly. For a segment from 0 to 10 and a point at 3 they are 70 and 30, so t = 0.7 is the
// share of `start` and the result is 3.
template <class Vector>
Vector ClosestOnSegment(Vector point, Vector start, Vector end) {
    const float beforeEnd = Vector::Dot(point - end, start - end);
    const float pastStart = Vector::Dot(point - start, end - start);
    // This test also catches a segment of no length, where both products are 0 and the division
    // below would fail.
    if (pastStart <= 0) return start;
    if (beforeEnd <= 0) return end;
    const float t = beforeEnd / (beforeEnd + pastStart);
    return t * start + (1 - t) * end;
}

}  // namespace

// Both atan2 arguments carry the product of the two lengths, which cancels, so the vectors need
// not be unit length. The normal should be, and at right angles to both. From +X to +Y about +Z
// the arguments are 1 and 0, giving 90.
float GetAngle(Vector3 first, Vector3 second, Vector3 normal) {
    const float sine = Vector3::Dot(Vector3::Cross(first, second), normal);
    return std::atan2(sine, Vector3::Dot(first, second)) * Math::kRadToDeg;
}

float GetAxisAndAngle(Vector3 fromVecA, Vector3 toVecB, Vector3& axis) {
    const float scale = 1 / std::sqrt(fromVecA.LengthSquared() * toVecB.LengthSquared());
    const Vector3 cross = Vector3::Cross(fromVecA, toVecB) * scale;
    const float sine = cross.Length();
    // A zero input vector makes `scale` infinite and the cross product NaN, which fails this test
    // as well and so ends at +X and 0.
    axis = sine > 0 ? cross / sine : Vector3::Right();
    return sine > 0 ? std::atan2(sine, Vector3::Dot(fromVecA, toVecB) * scale) : 0;
}

void QuaternionToAxisAngleRad(Quaternion q, Vector3& axis, float& angle) {
    constexpr float kMinSine = 0.0001f;
    // Rounding can leave w slightly beyond 1, where acos and the square root below would give NaN.
    if (std::abs(q.w) > 1) q = q.Normalized();
    angle = 2 * std::acos(q.w);
    const float sine = std::sqrt(1 - q.w * q.w);
    // Near zero or a full turn the vector part is too short to give a reliable direction, and the
    // choice of axis hardly matters.
    axis = sine > kMinSine ? Vector3{q.x, q.y, q.z} / sine : Vector3::Right();
}

// The outputs are the columns of the rotation matrix, which are unit axes only for a unit
// quaternion. A half turn about Y, (0, 1, 0, 0), gives right = -X, up = +Y and forward = -Z.
void GetAxesFromQuaternion(Quaternion quat, Vector3& rightOut, Vector3& upOut, Vector3& forwardOut) {
    const auto [x, y, z, w] = quat;
    rightOut = {1 - 2 * y * y - 2 * z * z, 2 * x * y + 2 * w * z, 2 * x * z - 2 * w * y};
    upOut = {2 * x * y - 2 * w * z, 1 - 2 * x * x - 2 * z * z, 2 * y * z + 2 * w * x};
    forwardOut = {2 * x * z + 2 * w * y, 2 * y * z - 2 * w * x, 1 - 2 * x * x - 2 * y * y};
}

void CombineTransforms(Vector3 posA, Quaternion rotA, Vector3 posB, Quaternion rotB, Vector3& posR, Quaternion& rotR) {
    // B's offset is turned into A's frame before A's position is added. The inputs are copies, so
    // the outputs may be the caller's own input variables.
    posR = posA + rotA * posB;
    rotR = rotA * rotB;
}

void InvertTransform(Vector3 pos, Quaternion rot, Vector3& invPos, Quaternion& invRot) {
    invRot = rot.Inverse();
    // Undoing "rotate, then move" means moving back first, so the negated position must itself
    // pass through the inverse rotation.
    invPos = invRot * -pos;
}

// The part of `v` along the axis stays put and only the rest turns. At a quarter turn the cosine
// terms vanish, leaving the cross product plus the projection.
Vector3 RotateVector3(Vector3 v, Vector3 axis, float angle) {
    const float cosine = std::cos(angle);
    return cosine * v + std::sin(angle) * Vector3::Cross(axis, v) + (1 - cosine) * ProjectVector3(v, axis);
}

Vector2 RotateVector2(Vector2 v, float angle) { return std::cos(angle) * v + std::sin(angle) * Vector2Perp(v); }

Vector3 GeneratePerpVector3(Vector3 a) {
    // The larger of each component and its negative is its absolute value. The code below then
    // crosses `a` with a coordinate axis other than its dominant one, so the product cannot vanish
    // unless `a` does. For (3, 2, 1) it picks forward, and the cross product (-2, 3, 0) is at
    // right angles to `a`.
    const auto [x, y, z] = Vector3::Max(a, -a);
    const Vector3 besideX = x > z ? Vector3::Forward() : Vector3::Up();
    const Vector3 besideY = y > z ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(x > y ? besideX : besideY, a).Normalized();
}

Vector3 RandomOnUnitCircle() { return Vector3::FromXY(Extensions::_pRandomOnUnitCircle()); }

bool ClosestPointOnLine(Vector3 pointA, Vector3 pointB, Vector3 dirB, float& coeffB) {
    const float lengthSquared = dirB.LengthSquared();
    // Dividing by the squared length makes the result count in multiples of `dirB`: an offset of
    // (3, 4, 0) against (2, 0, 0) gives 6 / 4 = 1.5.
    coeffB = lengthSquared == 0 ? 0 : Vector3::Dot(pointA - pointB, dirB) / lengthSquared;
    return lengthSquared != 0;
}

// The shortest link between two lines is at right angles to both, and each row states that for one
// direction. Parallel directions make the rows dependent, so there is no single solution.
bool ClosestPointOnLines(Vector3 pointA, Vector3 dirA, Vector3 pointB, Vector3 dirB, float& coeffA, float& coeffB) {
    const Vector3 gap = pointB - pointA;
    const float overlap = Vector3::Dot(dirA, dirB);
    return SolvePair({dirA.LengthSquared(), -overlap, Vector3::Dot(dirA, gap)},
                     {overlap, -dirB.LengthSquared(), Vector3::Dot(dirB, gap)}, coeffA, coeffB);
}

bool IntersectionOfLines(Vector2 pointA, Vector2 dirA, Vector2 pointB, Vector2 dirB, float& coeffA, float& coeffB) {
    const Vector2 gap = pointB - pointA;
    // One row each for x and y of pointA + coeffA * dirA = pointB + coeffB * dirB.
    return SolvePair({dirA.x, -dirB.x, gap.x}, {dirA.y, -dirB.y, gap.y}, coeffA, coeffB);
}

Vector3 ClosestPointOnLineSegment(Vector3 point, Vector3 segStart, Vector3 segEnd) {
    return ClosestOnSegment(point, segStart, segEnd);
}

Vector2 ClosestPointOnLineSegment2D(Vector2 point, Vector2 segStart, Vector2 segEnd) {
    return ClosestOnSegment(point, segStart, segEnd);
}

bool FindConnectingTangent(Vector2 centreA, float radiusA, Vector2 centreB, float radiusB, Vector2& radialVec) {
    constexpr float kMinDistanceSquared = 0.00001f;
    radialVec = Vector2::Zero();
    const Vector2 between = centreB - centreA;
    const float distanceSquared = between.LengthSquared();
    if (distanceSquared < kMinDistanceSquared) return false;

    const float narrowing = radiusA - radiusB;
    // When one circle encloses the other the difference is negative, and the floor of 0 keeps the
    // root from becoming NaN.
    const float tangentLength = std::sqrt(std::max(distanceSquared - Square(narrowing), 0.f));
    // With centres 5 apart along +X and radii 4 and 1, narrowing is 3 and the tangent length 4, so
    // the result is (15, 20) / 25 = (0.6, 0.8).
    radialVec = (between * narrowing + Vector2Perp(between) * tangentLength) / distanceSquared;
    return true;
}

}  // namespace MathHelper
