#pragma once

#include "engine/math/Quaternion.h"

/// A rough model of cornering from a pose towards a destination, made for tuning speeds: its circle does not pass
/// through the destination.
namespace MathHelper {

/// The distance times the cotangent of the bearing: infinite straight ahead, NaN at the origin itself.
float GetCircleRadius(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition);
/// Lies on the side away from the destination.
Vector3 GetCircleCenter(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition);
/// Infinite when the radius is not finite.
float GetArcDistance(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition);

/// The tightest circle that the grip holds at this speed.
float GetCircleRadius(float maxSpeed, float grip, float gravity);
float GetMaxSpeed(float radius, float grip, float gravity);
/// The lower of what the corner and the braking distance allow, but never below 1.
float GetMaxSpeed(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition,
                  float destinationSpeed, float grip, float deceleration, float gravity);

}  // namespace MathHelper
