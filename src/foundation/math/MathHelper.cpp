/*
 * Rounds and wraps numbers, solves quadratics and reports values that are not finite. Float
 * rounding goes through a table and an int cast, while double rounding uses the library's
 * rounding, so the two treat halves differently. A bad number of decimal places or an empty
 * integer range raises, an unsolvable quadratic returns false, and the NaN checks only log and let
 * the caller carry on.
 */
#include "foundation/math/MathHelper.h"

#include <array>
#include <cstdint>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace MathHelper {
namespace {

// A power of ten with its reciprocal, so that scaling back is a multiplication. The index in the
// table is the number of decimal places.
struct ExponentInfo {
    float _exp;
    float _rec;
};

constexpr std::array<ExponentInfo, 10> _exponents = {{{1e0f, 1e0f},
                                                      {1e1f, 1e-1f},
                                                      {1e2f, 1e-2f},
                                                      {1e3f, 1e-3f},
                                                      {1e4f, 1e-4f},
                                                      {1e5f, 1e-5f},
                                                      {1e6f, 1e-6f},
                                                      {1e7f, 1e-7f},
                                                      {1e8f, 1e-8f},
                                                      {1e9f, 1e-9f}}};

void CheckComponent(float num, std::string_view component, std::string_view message) {
    if (!std::isfinite(num)) Log::Error("NaN: {}{}", component, message);
}

}  // namespace

float RoundToPrecision(float n, int decimalPlaces) {
    // The limit follows the table's size but the message does not, so a longer table needs new
    // wording too.
    if (decimalPlaces < 0 || decimalPlaces >= std::ssize(_exponents)) throw IndexError("decimalPlaces must be 0 to 9");
    const ExponentInfo& exponent = _exponents[decimalPlaces];
    // The cast below drops the fraction, so half a unit is added away from zero first: -1.25 to
    // one place becomes -12.5 - 0.5 = -13, then -1.3.
    const float scaled = exponent._exp * n + (n >= 0 ? 0.5f : -0.5f);
    // Casting a float outside int's range is undefined. The upper bound is strict because 2^31
    // itself does not fit, and NaN fails both tests and so comes back unchanged.
    const bool fitsInt = scaled >= -0x1p31f && scaled < 0x1p31f;
    return fitsInt ? exponent._rec * static_cast<float>(static_cast<int>(scaled)) : n;
}

double RoundToPrecision(double n, int decimalPlaces) {
    // Doubles this large have no fractional part left to round. NaN and the infinities also fail
    // the comparison below and are returned as they are.
    constexpr double kAlwaysWhole = 1e16;
    if (decimalPlaces < 0 || decimalPlaces > 15) throw ArgumentError("decimalPlaces must be 0 to 15");
    const double scale = std::pow(10.0, decimalPlaces);
    // nearbyint obeys the current rounding mode, by default half to even: 0.125 to two places
    // scales to 12.5 and gives 0.12, while 0.375 gives 0.38.
    return std::abs(n) < kAlwaysWhole ? std::nearbyint(n * scale) / scale : n;
}

Vector3 RoundVector3ToPrecision(Vector3 v, int decimalPlaces) {
    return {RoundToPrecision(v.x, decimalPlaces), RoundToPrecision(v.y, decimalPlaces),
            RoundToPrecision(v.z, decimalPlaces)};
}

float Wrap(float val, float closedMin, float openMax) {
    const float range = openMax - closedMin;
    // fmod keeps the sign of its first operand, so a value below the range stays below it and
    // needs one range added. Wrapping -190 into [-180, 180) leaves -190 here, then 360 - 190 =
    // 170.
    const float wrapped = std::fmod(val - closedMin, range) + closedMin;
    return wrapped < closedMin ? range + wrapped : wrapped;
}

int Wrap(int val, int closedMin, int openMax) {
    if (openMax == closedMin) throw ArgumentError("Cannot wrap into an empty range");
    // Widened to 64 bits because either difference can overflow an int.
    const int64_t remainder = (int64_t{val} - closedMin) % (int64_t{openMax} - closedMin);
    // A negative remainder counts back from the open end: -1 in [0, 5) gives -1 + 5 = 4.
    return static_cast<int>(remainder + (remainder < 0 ? openMax : closedMin));
}

Vector3 WrapAngles(Vector3 angles) {
    // The upper end is open, so 180 becomes -180, and 270 becomes -90.
    return {Wrap(angles.x, -180.f, 180.f), Wrap(angles.y, -180.f, 180.f), Wrap(angles.z, -180.f, 180.f)};
}

bool SolveQuadratic(float a, float b, float c, float& r1, float& r2) {
    r1 = r2 = 0;
    const float discriminant = a * -4 * c + b * b;
    // Written as a negated comparison so that a NaN discriminant is refused as well.
    if (a == 0 || !(discriminant >= 0)) return false;
    const float root = std::sqrt(discriminant);
    // The smaller root comes first when `a` is positive and second when it is negative. For x² -
    // 3x + 2 the discriminant is 1 and the roots are 1 and 2.
    r1 = (-b - root) / (a + a);
    r2 = (root - b) / (a + a);
    return true;
}

void CheckNan(float num, std::string_view message) { CheckComponent(num, "", message); }

void CheckNan(Vector2 vec, std::string_view message) {
    CheckComponent(vec.x, "vec.x: ", message);
    CheckComponent(vec.y, "vec.y: ", message);
}

void CheckNan(Vector3 vec, std::string_view message) {
    // Passing x and y to the 2D form keeps their labels the same in the log.
    CheckNan(vec.XY(), message);
    CheckComponent(vec.z, "vec.z: ", message);
}

}  // namespace MathHelper
