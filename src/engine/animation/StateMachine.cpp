/*
 * Runs one layer of a controller. The visits are the states now showing, oldest first, with the
 * current one last, and their weights add up to 1. Each step opens at most one transition, moves
 * the fade on and then advances every visit, including those fading out. Events and exits are not
 * acted on here but collected in the notices for the caller.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"

namespace {

/// Transitions may interrupt one another until this many states are showing; then the oldest is cut.
constexpr size_t kMaxVisits = 4;

float ValueOr(std::span<const float> parameters, int index, float fallback) {
    return index < 0 ? fallback : parameters[index];
}

Vector2 BlendTarget(const AnimatorState& state, std::span<const float> parameters) {
    return {ValueOr(parameters, state.xIndex, 0), ValueOr(parameters, state.yIndex, 0)};
}

void SteerBlend(StateMachine::Visit& visit, float deltaTime, std::span<const float> parameters) {
    const AnimatorState& state = *visit.state;
    if (state.blend.size() < 2) return;
    // The exponential makes the approach independent of the frame rate: for a fixed target, two
    // steps of 0.04 s cover as much as one of 0.08 s. With a damping of 0.08 that is about 63% of
    // the way.
    const float share = state.damping > 0 ? 1 - std::exp(-deltaTime / state.damping) : 1;
    const Vector2 target = BlendTarget(state, parameters);
    const Vector2 point = Vector2::Lerp(visit.blendPoint, target, share);
    // The point would otherwise only creep towards the target without settling on it.
    visit.blendPoint = Vector2::Approximately(point, target) ? target : point;
    visit.motionWeights = state.WeightsAt(visit.blendPoint);
}

/// The clips of a blend keep in step, at the weighted mean of their rates.
float CyclesPerSecond(const StateMachine::Visit& visit) {
    float rate = 0;
    for (size_t i = 0; i < visit.state->blend.size(); ++i) {
        const AnimatorMotion& motion = visit.state->blend[i];
        // Two clips of 1 s and 2 s at normal speed and equal weight give 0.5 / 1 + 0.5 / 2 = 0.75
        // cycles per second.
        rate += visit.motionWeights[i] * motion.speed / motion.clip->Length();
    }
    return rate;
}

const AnimationClip& LeadingClip(const StateMachine::Visit& visit) {
    return *visit.state->blend[std::ranges::max_element(visit.motionWeights) - visit.motionWeights.begin()].clip;
}

}  // namespace

StateMachine::StateMachine(const AnimatorLayer& layer, float weight, float randomPhase)
    : _layer(&layer), _weight(weight), _randomPhase(randomPhase) {
    // Room for the most visits there can be, so that later steps need not allocate. Without
    // transitions, the first state is the only one ever entered.
    _visits.reserve(layer.transitions.empty() ? 1 : kMaxVisits);
}

void StateMachine::Step(float deltaTime, std::span<float> parameters, AnimatorNotices& notices) {
    if (_visits.empty()) Enter(_layer->states.front(), parameters);
    // The first open transition in the layer's order wins. This runs before the visits advance, so
    // it sees the playing time up to the previous step.
    const auto open =
        std::ranges::find_if(_layer->transitions, [&](const auto& each) { return IsOpen(each, parameters); });
    if (open != _layer->transitions.end()) Take(*open, parameters, notices);
    if (IsInTransition()) Fade(deltaTime, notices);
    for (Visit& visit : _visits) Advance(visit, deltaTime, parameters, notices);
}

bool StateMachine::IsOpen(const AnimatorTransition& transition, std::span<const float> parameters) const {
    const Visit& current = _visits.back();
    const auto index = current.state - _layer->states.data();
    // A transition from any state may re-enter the current one only if it has a trigger. A lasting
    // condition would otherwise restart the state on every step.
    const bool leavesHere =
        transition.fromIndex < 0 ? transition.toIndex != index || transition.hasTrigger : transition.fromIndex == index;
    // `played` counts cycles for a state with clips and seconds for one without, and `exitTime` is
    // in the same unit.
    return leavesHere && current.played >= transition.exitTime &&
           std::ranges::all_of(transition.conditions,
                               [&](const auto& each) { return each.Holds(parameters[each.parameter]); });
}

void StateMachine::Take(const AnimatorTransition& transition, std::span<float> parameters, AnimatorNotices& notices) {
    for (const AnimatorCondition& condition : transition.conditions) {
        // Triggers are used up only by the transition that is taken; until then they stay set.
        if (condition.isTrigger) parameters[condition.parameter] = 0;
    }
    // Dropping before entering keeps the visits within the reserved room.
    if (_visits.size() == kMaxVisits) DropOldest(notices);
    Enter(_layer->states[transition.toIndex], parameters);
    _fadeDuration = transition.duration;
}

void StateMachine::Enter(const AnimatorState& state, std::span<const float> parameters) {
    const Vector2 point = BlendTarget(state, parameters);
    // The first state shows in full at once; later ones start at 0 and are raised by `Fade`. The
    // blend starts right at its target, without damping.
    _visits.push_back({.state = &state,
                       .weight = _visits.empty() ? 1.f : 0.f,
                       .phase = state.randomStart ? _randomPhase : 0,
                       .blendPoint = point,
                       .motionWeights = state.WeightsAt(point)});
}

void StateMachine::Fade(float deltaTime, AnimatorNotices& notices) {
    const float before = _visits.back().weight;
    const float after = _fadeDuration > 0 ? std::min(1.f, before + deltaTime / _fadeDuration) : 1;
    // The older visits shrink together and keep their proportions. When the current one goes from
    // 0.25 to 0.5, the others are scaled by 0.5 / 0.75 and so fall from 0.75 to 0.5 in total. The
    // divisor is not 0, because a fade that reaches 1 drops all the others at once.
    for (Visit& visit : _visits) visit.weight *= (1 - after) / (1 - before);
    _visits.back().weight = after;
    while (after == 1 && IsInTransition()) DropOldest(notices);
}

void StateMachine::DropOldest(AnimatorNotices& notices) {
    if (!_visits[0].state->behaviours.empty()) notices.exits.push_back(_visits[0].state);
    // The next oldest inherits the weight, so that the sum stays 1. This needs at least two
    // visits.
    _visits[1].weight += _visits[0].weight;
    _visits.erase(_visits.begin());
}

/// Only the leading clip of the current state raises events, so that a fade or a blend doubles no footstep.
void StateMachine::Advance(Visit& visit, float deltaTime, std::span<const float> parameters,
                           AnimatorNotices& notices) const {
    const AnimatorState& state = *visit.state;
    const float seconds = deltaTime * state.speed * ValueOr(parameters, state.speedIndex, 1);
    if (state.blend.empty()) {
        visit.played += std::abs(seconds);
        return;
    }
    SteerBlend(visit, deltaTime, parameters);
    const AnimationClip& clip = LeadingClip(visit);
    const float from = visit.phase;
    const float to = from + seconds * CyclesPerSecond(visit);
    // A looping clip going from 0.9 to 1.1 wraps to 0.1, while `to` stays unwrapped for the event
    // test below. A clip that does not loop stops at its end, but `played` keeps growing, so exit
    // times above 1 can still be reached.
    visit.phase = clip.IsLooping() ? Math::Repeat(to, 1) : Math::Clamp01(to);
    visit.played += std::abs(to - from);

    // A layer without weight keeps its time but raises no events.
    if (_weight <= 0 || &visit != &_visits.back()) return;
    for (const AnimationEvent& event : clip.Events()) {
        if (clip.Passes(event, from * clip.Length(), to * clip.Length())) notices.events.push_back(&event);
    }
}
