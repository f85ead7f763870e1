#pragma once

#include "engine/math/Quaternion.h"

/// Angles are in radians unless an operation says otherwise. An `axis` is taken to be of unit length.
namespace MathHelper {

/// The signed turn about `normal`, in degrees.
float GetAngle(Vector3 first, Vector3 second, Vector3 normal);
/// Parallel and opposite vectors alike give 0, about +X.
float GetAxisAndAngle(Vector3 fromVecA, Vector3 toVecB, Vector3& axis);
void QuaternionToAxisAngleRad(Quaternion q, Vector3& axis, float& angle);
void GetAxesFromQuaternion(Quaternion quat, Vector3& rightOut, Vector3& upOut, Vector3& forwardOut);
constexpr Quaternion GetRelativeQuaternion(Quaternion from, Quaternion to) { return from.Inverse() * to; }

/// Makes absolute a pose B that is given relative to pose A.
void CombineTransforms(Vector3 posA, Quaternion rotA, Vector3 posB, Quaternion rotB, Vector3& posR, Quaternion& rotR);
void InvertTransform(Vector3 pos, Quaternion rot, Vector3& invPos, Quaternion& invRot);

constexpr Vector3 ProjectVector3(Vector3 v, Vector3 axis) { return axis * Vector3::Dot(v, axis); }
constexpr Vector2 ProjectVector2(Vector2 v, Vector2 axis) { return axis * Vector2::Dot(v, axis); }
/// What is left of `v` without its part along the axis.
constexpr Vector3 ClipVector3(Vector3 v, Vector3 axis) { return v - ProjectVector3(v, axis); }
constexpr Vector2 ClipVector2(Vector2 v, Vector2 axis) { return v - ProjectVector2(v, axis); }

Vector3 RotateVector3(Vector3 v, Vector3 axis, float angle);
/// Anticlockwise, as is the quarter turn of Vector2Perp.
Vector2 RotateVector2(Vector2 v, float angle);
constexpr Vector2 Vector2Perp(Vector2 a) { return {-a.y, a.x}; }
constexpr float Vector2Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// Some unit vector at right angles to `a`; zero when `a` has no direction.
Vector3 GeneratePerpVector3(Vector3 a);
/// a × (b × c).
constexpr Vector3 TripleProduct(Vector3 a, Vector3 b, Vector3 c) {
    return b * Vector3::Dot(a, c) - c * Vector3::Dot(a, b);
}
/// The steepest way up a slope; zero on flat ground.
inline Vector3 GetUphillVector(Vector3 groundNormal) { return ClipVector3(Vector3::Up(), groundNormal).Normalized(); }
/// In the XY plane.
Vector3 RandomOnUnitCircle();

/// A coefficient places a point on its line: point + coeff * dir. False, with all of them 0, for a line with no
/// direction and for parallel lines.
bool ClosestPointOnLine(Vector3 pointA, Vector3 pointB, Vector3 dirB, float& coeffB);
bool ClosestPointOnLines(Vector3 pointA, Vector3 dirA, Vector3 pointB, Vector3 dirB, float& coeffA, float& coeffB);
bool IntersectionOfLines(Vector2 pointA, Vector2 dirA, Vector2 pointB, Vector2 dirB, float& coeffA, float& coeffB);

Vector3 ClosestPointOnLineSegment(Vector3 point, Vector3 segStart, Vector3 segEnd);
Vector2 ClosestPointOnLineSegment2D(Vector2 point, Vector2 segStart, Vector2 segEnd);

/// The direction from either centre to where a common outer tangent touches its circle, anticlockwise of the way from
/// A to B. Longer than 1 when one circle encloses the other; false when the centres coincide.
bool FindConnectingTangent(Vector2 centreA, float radiusA, Vector2 centreB, float radiusB, Vector2& radialVec);

}  // namespace MathHelper
