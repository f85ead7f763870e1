#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"

namespace MathHelper {

inline constexpr float TAU = 6.2831855f;

/// Halves round away from zero. Takes 0 to 9 places; a value too large to scale comes back as it is.
float RoundToPrecision(float n, int decimalPlaces);
/// Halves round to the even digit. Takes 0 to 15 places.
double RoundToPrecision(double n, int decimalPlaces);
Vector3 RoundVector3ToPrecision(Vector3 v, int decimalPlaces);

inline bool ApproxEquals(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }
inline bool ApproxEquals(Vector2 a, Vector2 b, float tolerance) { return Vector2::Distance(a, b) <= tolerance; }
inline bool ApproxEquals(Vector3 a, Vector3 b, float tolerance) { return Vector3::Distance(a, b) <= tolerance; }

/// A value a hair below `closedMin` rounds to `openMax` itself.
float Wrap(float val, float closedMin, float openMax);
/// An empty range raises; a reversed one gives what the float form gives.
int Wrap(int val, int closedMin, int openMax);
inline float Wrap01(float val) { return Wrap(val, 0.f, 1.f); }
/// Into [-180, 180) degrees.
Vector3 WrapAngles(Vector3 angles);

constexpr bool IsInOpenRange(float val, float min, float max) { return min < val && val < max; }
constexpr bool IsInClosedRange(float val, float min, float max) { return min <= val && val <= max; }
constexpr bool IsBetween01(float val) { return IsInOpenRange(val, 0, 1); }
constexpr bool SameSideOfZero(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }
constexpr bool OppositeSidesOfZero(float a, float b) { return SameSideOfZero(a, -b); }
constexpr float Square(float n) { return n * n; }

/// The real roots of a·x² + b·x + c. False, with both 0, when there are none or `a` is 0.
bool SolveQuadratic(float a, float b, float c, float& r1, float& r2);

/// Logs an error for each component that is NaN or infinite.
void CheckNan(float num, std::string_view message = {});
void CheckNan(Vector2 vec, std::string_view message = {});
void CheckNan(Vector3 vec, std::string_view message = {});

}  // namespace MathHelper
