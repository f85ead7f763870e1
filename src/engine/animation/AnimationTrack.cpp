#include "engine/animation/AnimationTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"

namespace {

constexpr size_t kLanes = std::tuple_size_v<AnimatedValue>;
/// Keys closer than this in time count as simultaneous.
constexpr float kInstant = 1e-5f;

/// The harmonic mean, which is never steep enough to carry the curve past a neighbouring key; flat at a peak.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

AnimatedValue Between(const AnimationKey& from, const AnimationKey& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float share = to.ease ? Eased(*to.ease, t) : t * t * (3 - 2 * t);
    const float bend = to.ease ? 0 : span * t * (1 - t);
    AnimatedValue value;
    for (size_t i = 0; i < kLanes; ++i) {
        value[i] =
            from.value[i] + (to.value[i] - from.value[i]) * share + (from.slope[i] * (1 - t) - to.slope[i] * t) * bend;
    }
    return value;
}

}  // namespace

void AnimationTrack::Finish() {
    if (keys.size() > 1 && keys.back().time + kInstant < keys.front().time + period) {
        keys.push_back(keys.front());
        keys.back().time += period;
    }
    for (int key = 0; key < std::ssize(keys); ++key) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            keys[key].slope[lane] = SlopeBetween(SegmentSlope(key - 1, lane), SegmentSlope(key, lane));
        }
    }
    // Between equal keys a curve gives the same value, but for a negative zero, which it makes positive.
    const AnimatedValue& first = keys.front().value;
    const auto isNegativeZero = [](float lane) { return lane == 0 && std::signbit(lane); };
    const bool isSteady = std::ranges::all_of(keys, [&](const AnimationKey& key) { return key.value == first; }) &&
                          std::ranges::none_of(first, isNegativeZero);
    if (isSteady && !isOffset) steady = Turn(first);
}

/// Before the first key and after the last, a loop goes round and any other track lies flat.
float AnimationTrack::SegmentSlope(int segment, size_t lane) const {
    const int count = static_cast<int>(keys.size()) - 1;
    if (count == 0 || (period == 0 && (segment < 0 || segment >= count))) return 0;
    const AnimationKey& from = keys[(segment + count) % count];
    const AnimationKey& to = (&from)[1];
    return to.time - from.time > kInstant ? (to.value[lane] - from.value[lane]) / (to.time - from.time) : 0;
}

AnimatedValue AnimationTrack::Sample(float time, const AnimatedValue& rest) const {
    if (steady) return *steady;
    const AnimatedValue value = Interpolate(time);
    if (isOffset) return {rest[0] + value[0], rest[1] + value[1], rest[2] + value[2], 0};
    return Turn(value);
}

AnimatedValue AnimationTrack::Turn(const AnimatedValue& angles) const {
    if (property.kind != AnimatedProperty::Kind::Rotation) return angles;
    const Quaternion turn = Quaternion::Euler(angles[0], angles[1], angles[2]);
    return {turn.x, turn.y, turn.z, turn.w};
}

AnimatedValue AnimationTrack::Interpolate(float time) const {
    if (time < keys.front().time) time += period;
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    if (next == keys.begin()) return next->value;
    return next == keys.end() ? keys.back().value : Between(next[-1], *next, time);
}
