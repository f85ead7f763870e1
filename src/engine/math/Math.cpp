/*
 * Compares floats with a tolerance and advances a damped spring whose only memory between calls is
 * the caller's `velocity`.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace Math {

bool Approximately(float a, float b) {
    // The fixed floor lets zero equal itself, since the relative tolerance is 0 there and the
    // comparison is strict.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    constexpr float kShortestSmoothTime = 1e-4f;
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Limiting the distance left to cover is what limits the speed.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    // Positive only when `next` lies beyond the target as seen from `current`; the step then lands
    // on the target and stops.
    const bool overshot = (target - current) * (next - target) > 0;
    velocity = overshot ? 0 : (velocity - frequency * drift) * decay;
    return overshot ? target : next;
}

}  // namespace Math
