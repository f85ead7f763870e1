/*
 * Ties one clip to the objects that it changes: Bind resolves each track once, and Apply then
 * samples the tracks at the current time and writes the results. Apply writes nothing until Bind
 * has run.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

AnimationState::AnimationState(const AnimationClip& clip) : _clip(&clip) { _properties.reserve(clip.Tracks().size()); }

std::string_view AnimationState::Name() const { return _clip->Name(); }

float AnimationState::Length() const { return _clip->Length(); }

bool AnimationState::IsLooping() const { return _clip->IsLooping(); }

// A speed of 0 counts as forwards.
bool AnimationState::IsOver() const { return !IsLooping() && (_speed < 0 ? _time <= 0 : _time >= Length()); }

void AnimationState::Bind(SceneObject& root) {
    if (!_properties.empty()) return;
    for (const AnimationTrack& track : _clip->Tracks()) {
        // A track without an object still takes its place, because Apply pairs properties and
        // tracks by index.
        if (_properties.emplace_back(root, track.property).Object()) continue;
        Log::Error("The clip {} finds no {} below {}", _clip->DebugName(), track.property.object, root.Path());
    }
}

void AnimationState::Apply() const {
    // SetTime accepts any value, so 2.5 in a loop of length 1 is sampled at 0.5.
    const float time = _clip->Wrap(_time);
    for (size_t i = 0; i < _properties.size(); ++i) {
        _properties[i].Write(_clip->Tracks()[i].Sample(time, _properties[i].Rest()));
    }
}
