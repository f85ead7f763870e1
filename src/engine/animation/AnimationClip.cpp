#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "engine/math/Math.h"

void AnimationClip::Define(float length, bool isLooping, std::vector<AnimationTrack> tracks,
                           std::vector<AnimationEvent> events) {
    _length = length;
    _isLooping = isLooping;
    _tracks = std::move(tracks);
    _events = std::move(events);
    for (AnimationTrack& track : _tracks) {
        track.period = isLooping ? length : 0;
        track.Finish();
    }
}

float AnimationClip::Wrap(float time) const {
    return _isLooping ? Math::Repeat(time, _length) : Math::Clamp(time, 0.f, _length);
}

/// A step takes in its start but not its end, so that an event at 0 is raised and none twice. The last step takes both.
bool AnimationClip::Passes(const AnimationEvent& event, float from, float to) const {
    if (_isLooping) return std::ceil((from - event.time) / _length) != std::ceil((to - event.time) / _length);
    if (to > from) return from < _length && from <= event.time && (event.time < to || to >= _length);
    return to < from && from > 0 && from >= event.time && (event.time > to || to <= 0);
}

size_t AnimationClip::MemorySize() const {
    size_t size = 0;
    for (const AnimationTrack& track : _tracks) size += sizeof(track) + track.keys.size() * sizeof(AnimationKey);
    return size;
}
