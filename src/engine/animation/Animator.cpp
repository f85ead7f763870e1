/*
 * Turns a controller, which is shared and stays unchanged, into a running animation. What varies
 * per object (parameters, layers, rig and notices) lives in a Playback, made at first use by
 * EnsurePlayback. Each Step advances the layers, poses the rig from them and only then announces
 * events and state exits, so that handlers find the new pose in place.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorRig.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/SceneObject.h"

/// All that depends on the controller.
struct Animator::Playback {
    Playback(const SceneObject& root, const AnimatorController& controller, float randomPhase)
        : parameters(controller.ParameterCount()), rig(root, controller) {
        layers.reserve(controller.Layers().size());
        for (const AnimatorLayer& layer : controller.Layers()) {
            // Without a weight of its own, the first layer gets 1 and each later one 0, so those
            // have no say until SetLayerWeight raises them.
            layers.emplace_back(layer, layer.weight.value_or(layers.empty() ? 1 : 0), randomPhase);
        }
    }

    // One float for each parameter, in the controller's index order; bools and triggers are stored
    // as 0 or 1.
    std::vector<float> parameters;
    std::vector<StateMachine> layers;
    /// Bound at the first step, by when the model has made its bones.
    AnimatorRig rig;
    AnimatorNotices notices;
};

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("_controller", &Animator::_controller).Field("_unscaledTime", &Animator::_unscaledTime);
}

Animator::Playback* Animator::EnsurePlayback() const {
    if (!_controller) return nullptr;
    // Seeding with the instance id gives objects different phases, while the same id gives the
    // same phase again.
    if (!_playback)
        _playback = std::make_shared<Playback>(Object(), *_controller, RandomGenerator(InstanceId()).Value());
    return _playback.get();
}

float* Animator::Parameter(int id) const {
    const int index = _controller ? _controller->ParameterIndex(id) : -1;
    // An index of 0 or more implies a controller, so EnsurePlayback cannot return null here.
    return index < 0 ? nullptr : &EnsurePlayback()->parameters[index];
}

StateMachine* Animator::Layer(int index) const {
    Playback* playback = EnsurePlayback();
    return playback && index >= 0 && index < std::ssize(playback->layers) ? &playback->layers[index] : nullptr;
}

float Animator::GetFloat(int id) const {
    const float* parameter = Parameter(id);
    return parameter ? *parameter : 0;
}

void Animator::SetFloat(int id, float value) {
    // A value that is not finite would stay in a blend's smoothing for good.
    if (float* parameter = Parameter(id)) *parameter = std::isfinite(value) ? value : 0;
}

float Animator::LayerWeight(int layer) const { return Layer(layer) ? Layer(layer)->Weight() : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
    if (StateMachine* machine = Layer(layer)) machine->SetWeight(Math::Clamp01(weight));
}

bool Animator::IsInTransition(int layer) const { return Layer(layer) && Layer(layer)->IsInTransition(); }

std::string_view Animator::StateName(int layer) const {
    return Layer(layer) ? Layer(layer)->Current().name : std::string_view();
}

bool Animator::IsHumanoid() const { return _controller && !_controller->HipsName().empty(); }

SceneObject* Animator::Hips() const {
    return IsHumanoid() ? Object().FindDescendant(_controller->HipsName()) : nullptr;
}

void Animator::Step() {
    if (!EnsurePlayback()) return;
    // A handler called by Announce may destroy this animator; this copy keeps the notices alive
    // while they are being walked.
    const std::shared_ptr<Playback> playback = _playback;
    if (!playback->rig.IsBound()) playback->rig.Bind(Object(), *_controller);

    // Notices last for one step, so the previous ones go before the layers add new ones.
    playback->notices.events.clear();
    playback->notices.exits.clear();
    const float deltaTime = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (StateMachine& layer : playback->layers) layer.Step(deltaTime, playback->parameters, playback->notices);
    playback->rig.Pose(playback->layers);
    Announce(playback->notices);
}

void Animator::Announce(const AnimatorNotices& notices) {
    for (const AnimationEvent* event : notices.events) {
        // Checked for each event, as an earlier handler may have switched the animator off. Exits
        // below ask only for IsAlive, so behaviours still hear of them on a disabled animator.
        if (IsActiveAndEnabled()) Object().SendMessage(event->method);
    }
    for (const AnimatorState* state : notices.exits) {
        for (AnimatorStateBehaviour* behaviour : state->behaviours) {
            if (behaviour && IsAlive()) behaviour->OnStateExit(*this);
        }
    }
}

void Animator::OnEnable() {
    RunningComponents<Animator>::Add(this);
    // On the very first enabling the rig is usually unbound and there is nothing to restore.
    if (_playback && _playback->rig.IsBound()) _playback->rig.RestoreSkeleton();
}

void Animator::OnDisable() {
    RunningComponents<Animator>::Remove(this);
    // Uses _playback directly, so that switching off never creates one. The rig stays bound for
    // the next enabling.
    if (!_playback) return;
    std::ranges::fill(_playback->parameters, 0.f);
    for (StateMachine& layer : _playback->layers) layer.Reset();
}
