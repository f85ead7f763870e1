/*
 * Evaluates keyed curves by finding the two keys around a time and blending them with a cubic
 * Hermite polynomial.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace {

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float eased = (to.value - from.value) * t * t * (3 - 2 * t);
    // The last term vanishes at both keys, so tangents bend the segment without moving its ends;
    // `span` turns slopes per unit of time into values.
    return from.value + eased + span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Keys at the same time would divide by zero.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Tangents stay 0, which leaves only the smoothstep term: a quarter of the way in time is
    // 0.15625 of the way in value.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so the segment's span is never zero, even
    // among keys that share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    return Interpolate(*std::prev(next), *next, time);
}
