#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioRolloff.h"
#include "engine/core/Ref.h"

class AudioClip;
class AudioMixerGroup;

/// A sound group: the clips that one id may play, and how they sound.
struct SoundFacadeSoundEffectInfo {
    static void Describe(TypeBuilder<SoundFacadeSoundEffectInfo>& type);

    /// One at random, or null.
    AudioClip* GetClip() const;

    std::string soundGroupName;
    std::vector<Ref<AudioClip>> audioClips;
    Ref<AudioMixerGroup> mixer;
    /// When its pool is full, a play takes the element of a group with a lower priority.
    int poolPriority = 0;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    float space = 0;
    float reverbZoneMix = 1;
    float dopplerLevel = 0;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    float minDistance = 1;
    float spread = 0;
    float maxDistance = 500;
};

using DOnSoundCompleted = std::function<void(const SoundFacadeSoundEffectInfo&)>;

/// A caller's own label for a play, by which it can be found or stopped.
using SoundTag = std::optional<std::string_view>;
