#include "foundation/math/TurningCircle.h"

#include "foundation/math/Geometry.h"
#include "foundation/math/MathHelper.h"

namespace MathHelper {

float GetCircleRadius(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
    const Vector3 way = destinationPosition - originPosition;
    const float bearing = Vector3::Angle(way, originRotation * Vector3::Forward()) * Math::kDegToRad;
    return std::abs(way.Length() * std::cos(bearing) / std::sin(bearing));
}

Vector3 GetCircleCenter(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
    const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
    const float bearing = GetAngle(originRotation * Vector3::Forward(), destinationPosition - originPosition,
                                   originRotation * Vector3::Up());
    return originPosition + radius * (Math::Sign(bearing) * (originRotation * Vector3::Left()));
}

float GetArcDistance(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
    const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
    if (!std::isfinite(radius)) return Math::kInfinity;
    const Vector3 centre = GetCircleCenter(originPosition, originRotation, destinationPosition);
    return Vector3::Angle(originPosition - centre, destinationPosition - centre) * (radius * TAU) / 360;
}

float GetCircleRadius(float maxSpeed, float grip, float gravity) {
    return std::abs(Square(maxSpeed) / (grip * gravity));
}

float GetMaxSpeed(float radius, float grip, float gravity) {
    constexpr float kStraightRadius = 10000;
    return std::sqrt(std::abs((std::isfinite(radius) ? radius : kStraightRadius) * grip * gravity));
}

float GetMaxSpeed(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition,
                  float destinationSpeed, float grip, float deceleration, float gravity) {
    const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
    const float arc = GetArcDistance(originPosition, originRotation, destinationPosition);
    return std::fmax(std::fmin(GetMaxSpeed(radius, grip, gravity), destinationSpeed + arc * deceleration), 1.f);
}

}  // namespace MathHelper
