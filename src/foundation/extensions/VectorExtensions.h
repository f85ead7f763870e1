#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Extensions {

/// XZ is the ground plane.
constexpr Vector2 XZtoXY(Vector3 targ) { return targ.XZ(); }
constexpr Vector3 XYtoXZ(Vector2 targ) { return {targ.x, 0, targ.y}; }
constexpr Vector3 XYtoXZ(Vector3 targ) { return XYtoXZ(targ.XY()); }
constexpr float SqrMagnitudeXZ(Vector3 targ) { return targ.XZ().LengthSquared(); }
inline float MagnitudeXZ(Vector3 targ) { return targ.XZ().Length(); }
constexpr float DistXZSqr(Vector3 a, Vector3 b) { return SqrMagnitudeXZ(a - b); }

[[nodiscard]] constexpr Vector2 SetX(Vector2 targ, float x) { return {x, targ.y}; }
[[nodiscard]] constexpr Vector2 SetY(Vector2 targ, float y) { return {targ.x, y}; }
[[nodiscard]] constexpr Vector3 SetX(Vector3 targ, float x) { return {x, targ.y, targ.z}; }
[[nodiscard]] constexpr Vector3 SetY(Vector3 targ, float y) { return {targ.x, y, targ.z}; }
[[nodiscard]] constexpr Vector3 SetZ(Vector3 targ, float z) { return {targ.x, targ.y, z}; }

constexpr Vector2 Divide(Vector2 targ, Vector2 other) { return {targ.x / other.x, targ.y / other.y}; }
constexpr Vector2 Multiply(Vector2 targ, Vector2 other) { return Vector2::Scale(targ, other); }
constexpr std::array<float, 3> AsEnumerable(Vector3 a) { return {a.x, a.y, a.z}; }
/// Into [-180, 180) degrees.
Vector3 WrapAngles(Vector3 v);

Vector2 _pRandomOnUnitCircle();
Vector2 _pRandomInUnitCircle();
/// Tilts `forward` by up to half of `angle` degrees, then turns it anywhere about the world's up axis: a cone only
/// for a vector that points up or down.
Vector3 RandomInUnitCone(Vector3 forward, float angle);

/// `maxAngle` is in degrees from the cone's axis. The cone's surface is outside it.
bool IsPointInsideCone(Vector3 point, Vector3 coneOrigin, Vector3 coneDirection, float maxAngle, float maxDistance);

constexpr Rect Translate(Rect target, float x, float y) {
    return {target.x + x, target.y + y, target.width, target.height};
}
constexpr Rect Translate(Rect target, Vector2 offset) { return Translate(target, offset.x, offset.y); }

/// The smallest rectangle that holds both.
constexpr Rect Combine(Rect thisRect, Rect otherRect) {
    return Rect::FromMinMax(Vector2::Min(thisRect.Min(), otherRect.Min()),
                            Vector2::Max(thisRect.Max(), otherRect.Max()));
}

}  // namespace Extensions
