#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/tween/TweenEase.h"

struct AnimationKey {
    float time = 0;
    /// Euler angles for a rotation, so that a key may lie any number of turns from the last.
    AnimatedValue value{};
    /// How this key is reached from the one before. Without one, on a smooth curve that never overshoots a key.
    std::optional<TweenEase> ease;
    AnimatedValue slope{};
};

/// The keys of one property.
struct AnimationTrack {
    AnimatedProperty property;
    /// At least one, in order of time.
    std::vector<AnimationKey> keys;
    /// The values are added to the property's rest value.
    bool isOffset = false;
    /// The clip's length when it loops, otherwise 0.
    float period = 0;
    /// What every sample gives, once finished, when the track never changes and is not an offset.
    std::optional<AnimatedValue> steady;

    /// To be called once, when the keys are in: leads a loop back to its first key, and works out the slopes.
    void Finish();

    /// A rotation comes as a quaternion.
    AnimatedValue Sample(float time, const AnimatedValue& rest) const;

private:
    AnimatedValue Interpolate(float time) const;
    AnimatedValue Turn(const AnimatedValue& angles) const;
    float SegmentSlope(int segment, size_t lane) const;
};
