#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorGraph.h"

struct AnimationEvent;

/// What a step has to tell other code, kept until the pose is written: the callees may change anything.
struct AnimatorNotices {
    /// Room for what one step usually brings, made with the playback rather than in the step of the first notice.
    static constexpr size_t kNoticesAtHand = 8;

    AnimatorNotices() {
        events.reserve(kNoticesAtHand);
        exits.reserve(kNoticesAtHand);
    }

    std::vector<const AnimationEvent*> events;
    std::vector<const AnimatorState*> exits;
};

/// One layer of one animator.
class StateMachine {
public:
    /// A state that is showing.
    struct Visit {
        const AnimatorState* state = nullptr;
        /// Its share of the layer.
        float weight = 0;
        /// In lengths of the clip: where it stands, and how much has been played.
        float phase = 0;
        float played = 0;
        Vector2 blendPoint;
        AnimatorState::Weights motionWeights{};
    };

    /// `randomPhase` is where states with a random start begin.
    StateMachine(const AnimatorLayer& layer, float weight, float randomPhase);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    /// Those fading out, then the current one. Empty before the first step.
    std::span<const Visit> Visits() const { return _visits; }
    const AnimatorState& Current() const { return _visits.empty() ? _layer->states.front() : *_visits.back().state; }
    bool IsInTransition() const { return _visits.size() > 1; }

    void Reset() { _visits.clear(); }
    /// Clears the triggers that it uses.
    void Step(float deltaTime, std::span<float> parameters, AnimatorNotices& notices);

private:
    bool IsOpen(const AnimatorTransition& transition, std::span<const float> parameters) const;
    void Take(const AnimatorTransition& transition, std::span<float> parameters, AnimatorNotices& notices);
    void Enter(const AnimatorState& state, std::span<const float> parameters);
    void Fade(float deltaTime, AnimatorNotices& notices);
    void Advance(Visit& visit, float deltaTime, std::span<const float> parameters, AnimatorNotices& notices) const;
    void DropOldest(AnimatorNotices& notices);

    const AnimatorLayer* _layer;
    float _weight;
    float _randomPhase;
    float _fadeDuration = 0;
    std::vector<Visit> _visits;
};
