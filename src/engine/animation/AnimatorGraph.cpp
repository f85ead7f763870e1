/*
 * Registers the content fields of the animator structs by name, and does the two calculations that
 * belong to them. The members that hold indices, slots and parsed conditions are left out of the
 * registration. The blend weights steer both the mixing of a state's clips and its playback rate,
 * while the condition test helps decide whether a transition may open.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateBehaviour.h"

void AnimatorMotion::Describe(TypeBuilder<AnimatorMotion>& type) {
    type.Field("clip", &AnimatorMotion::clip).Field("at", &AnimatorMotion::at).Field("speed", &AnimatorMotion::speed);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("blend", &AnimatorState::blend)
        .Field("x", &AnimatorState::x)
        .Field("y", &AnimatorState::y)
        .Field("damping", &AnimatorState::damping)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("randomStart", &AnimatorState::randomStart)
        .Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration);
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    type.Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("mask", &AnimatorLayer::mask)
        .Field("clip", &AnimatorLayer::clip)
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions);
}

void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph>& type) {
    type.Field("hips", &AnimatorGraph::hips)
        .Field("floats", &AnimatorGraph::floats)
        .Field("bools", &AnimatorGraph::bools)
        .Field("triggers", &AnimatorGraph::triggers)
        .Field("layers", &AnimatorGraph::layers);
}

/// Gradient bands: a motion's weight falls from 1 at its own point to 0 at each other's, and the lowest counts.
AnimatorState::Weights AnimatorState::WeightsAt(Vector2 point) const {
    // Entries past the last motion must stay 0, since the state machine searches the whole array
    // for its largest weight. The blend may hold at most `kMaxMotions` motions.
    Weights weights{};
    float total = 0;
    for (size_t i = 0; i < blend.size(); ++i) {
        float weight = 1;
        for (const AnimatorMotion& other : blend) {
            const Vector2 band = other.at - blend[i].at;
            if (&other != &blend[i])
                weight = std::min(weight, 1 - Vector2::Dot(point - blend[i].at, band) / band.LengthSquared());
        }
        weights[i] = std::max(0.f, weight);
        total += weights[i];
    }
    // The lowest bands need not add up to 1. With motions at (0, 0), (1, 0) and (0, 1) and the
    // point (0.5, 0.5), each gets 0.5, the total is 1.5 and each share becomes a third. As long as
    // the motions lie at distinct points, the nearest one gets at least 0.5, so the total is above
    // 0.
    for (size_t i = 0; i < blend.size(); ++i) weights[i] /= total;
    return weights;
}

bool AnimatorCondition::Holds(float value) const {
    // Flags are tested as floats, so set means non-zero. Both comparisons are strict: a value
    // equal to the threshold is neither above nor below it.
    switch (test) {
        case Test::IsSet: return value != 0;
        case Test::IsClear: return value == 0;
        case Test::Above: return value > threshold;
        case Test::Below: return value < threshold;
    }
    return false;
}
