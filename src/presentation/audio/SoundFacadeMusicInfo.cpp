/*
 * Names the fields of a music group for the type builder and picks the clip to play, with direct
 * clips going before those loaded by name.
 */
#include "presentation/audio/SoundFacadeMusicInfo.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "presentation/audio/SoundVariety.h"

void SoundFacadeMusicInfo::Describe(TypeBuilder<SoundFacadeMusicInfo>& type) {
    type.Field("musicGroupName", &SoundFacadeMusicInfo::musicGroupName)
        .Field("audioClips", &SoundFacadeMusicInfo::audioClips)
        .Field("resourceLoadedAudioClips", &SoundFacadeMusicInfo::resourceLoadedAudioClips)
        .Field("volume", &SoundFacadeMusicInfo::volume)
        .Field("pan", &SoundFacadeMusicInfo::pan);
}

AudioClip* SoundFacadeMusicInfo::GetClip() const {
    if (!audioClips.empty()) return PickSoundVariant(audioClips);
    // Both lists may be empty; the null then goes to the track as its clip.
    if (resourceLoadedAudioClips.empty()) return nullptr;
    return Resources::Load<AudioClip>(PickSoundVariant(resourceLoadedAudioClips));
}
