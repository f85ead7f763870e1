#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/content/Asset.h"

/// Calls the described method of this name on the components of the playing object.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

/// Keyed changes to objects and fields over time; see docs/formats/animation.md.
class AnimationClip : public Asset {
public:
    /// The length is above 0, and the tracks are unfinished.
    void Define(float length, bool isLooping, std::vector<AnimationTrack> tracks, std::vector<AnimationEvent> events);

    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    const std::vector<AnimationEvent>& Events() const { return _events; }

    /// Brings a playing time into the clip: round and round for a loop, otherwise up to the nearer end.
    float Wrap(float time) const;
    /// Whether playing from one time to another, forwards or backwards, passes the event.
    bool Passes(const AnimationEvent& event, float from, float to) const;

    size_t MemorySize() const override;

private:
    float _length = 1;
    bool _isLooping = false;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};
