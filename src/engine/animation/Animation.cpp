/*
 * Each frame, Step hands the playing state to Advance, which moves its time, poses the objects,
 * stops a finished clip and then sends the events passed. Every clip has its own state with its
 * own time and speed, and _playing points at the one in use. The states sit in a list, so that
 * pointers to them stay valid when AddClip appends.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/SceneObject.h"

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Field("_clips", &Animation::_clips)
        .Field("_playOnEnable", &Animation::_playOnEnable)
        .Field("_unscaledTime", &Animation::_unscaledTime)
        .Method("Play", &Animation::PlayDefault)
        .Method("Stop", &Animation::Stop);
}

void Animation::AddClip(const AnimationClip* clip) {
    _clips.emplace_back(clip);
    // Before the states exist the clip only joins _clips, and MakeStates picks it up later;
    // afterwards it needs its state here.
    if (clip && !_states.empty()) _states.emplace_back(*clip);
}

void Animation::MakeStates() {
    if (!_states.empty()) return;
    for (const AnimationClip* each : _clips) {
        // Null clips get no state, so the default is the first clip that is not null.
        if (each) _states.emplace_back(*each);
    }
}

AnimationState* Animation::State(std::string_view clip) {
    MakeStates();
    const auto found = clip.empty() ? _states.begin() : std::ranges::find(_states, clip, &AnimationState::Name);
    return found == _states.end() ? nullptr : &*found;
}

bool Animation::Play(std::string_view clip) {
    AnimationState* state = State(clip);
    if (!state) return false;
    // Playing the current clip again does not rewind it; changing clips rewinds the one left
    // behind.
    if (state != _playing) Stop();
    _playing = state;
    return true;
}

void Animation::Stop() {
    if (_playing) std::exchange(_playing, nullptr)->SetTime(0);
}

void Animation::Rewind(std::string_view clip) {
    if (AnimationState* state = State(clip)) state->SetTime(0);
}

void Animation::Sample() {
    if (!_playing) return;
    // All at once, so that no clip takes another's pose for the rest pose.
    for (AnimationState& state : _states) state.Bind(Object());
    _playing->Apply();
}

void Animation::Step() {
    if (_playing) Advance(*_playing, _unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

/// Events come last, so that one at the clip's end may start another clip.
void Animation::Advance(AnimationState& state, float deltaTime) {
    const AnimationClip& clip = state.Clip();
    const float from = state.Time();
    const float to = from + deltaTime * state.Speed();
    // With a length of 1, a step from 0.9 to 1.1 gives 0.1 in a loop and 1 otherwise. The
    // unwrapped time is kept for the event test below.
    state.SetTime(clip.Wrap(to));
    Sample();
    // Comes after Sample, so that the end pose is applied before Stop rewinds the time.
    if (state.IsOver()) Stop();
    for (const AnimationEvent& event : clip.Events()) {
        // Asked again for each event, since a handler may switch this component off.
        if (IsActiveAndEnabled() && clip.Passes(event, from, to)) Object().SendMessage(event.method);
    }
}

void Animation::OnEnable() {
    RunningComponents<Animation>::Add(this);
    // A clip that was started before enabling goes on instead of giving way to the default.
    if (_playOnEnable && !_playing) Play();
}

void Animation::OnDisable() {
    RunningComponents<Animation>::Remove(this);
    Stop();
}
