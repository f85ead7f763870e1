#pragma once

#include <string>
#include <vector>

#include "engine/core/Types.h"

class AudioClip;

struct SoundFacadeMusicInfo {
    static void Describe(TypeBuilder<SoundFacadeMusicInfo>& type);

    /// One at random, or null.
    AudioClip* GetClip() const;

    std::string musicGroupName;
    std::vector<Ref<AudioClip>> audioClips;
    /// Loaded on demand, and only when `audioClips` is empty.
    std::vector<std::string> resourceLoadedAudioClips;
    float volume = 1;
    float pan = 0;
};
