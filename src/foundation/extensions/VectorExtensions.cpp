#include "foundation/extensions/VectorExtensions.h"

#include "engine/core/Random.h"
#include "foundation/math/MathHelper.h"

namespace Extensions {

Vector3 WrapAngles(Vector3 v) { return MathHelper::WrapAngles(v); }

Vector2 _pRandomOnUnitCircle() {
    const float angle = Random::Value() * MathHelper::TAU;
    return {std::sin(angle), std::cos(angle)};
}

Vector2 _pRandomInUnitCircle() {
    const Vector2 direction = _pRandomOnUnitCircle();
    return direction * std::sqrt(Random::Value());
}

Vector3 RandomInUnitCone(Vector3 forward, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(Random::Value() * 360, Vector3::Up());
    const Quaternion tilt = Quaternion::AngleAxis(Random::Value() * angle * 0.5f, Vector3::Right());
    return turn * tilt * forward;
}

bool IsPointInsideCone(Vector3 point, Vector3 coneOrigin, Vector3 coneDirection, float maxAngle, float maxDistance) {
    constexpr float kNoDirection = 1e-15f;
    const Vector3 offset = point - coneOrigin;
    if (!(offset.LengthSquared() < maxDistance * maxDistance)) return false;
    const float lengths = std::sqrt(coneDirection.LengthSquared() * offset.LengthSquared());
    if (lengths < kNoDirection) return 0 < maxAngle;
    return std::acos(Math::Clamp(Vector3::Dot(offset, coneDirection) / lengths, -1.f, 1.f)) * Math::kRadToDeg <
           maxAngle;
}

}  // namespace Extensions
