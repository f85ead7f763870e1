/*
 * Names the fields of a sound effect for the type builder and picks one of its clips for a play.
 */
#include "presentation/audio/SoundFacadeSoundEffectInfo.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "presentation/audio/SoundVariety.h"

// The builder knows a field only by the text given here, so that text has to change with care when
// a member is renamed.
void SoundFacadeSoundEffectInfo::Describe(TypeBuilder<SoundFacadeSoundEffectInfo>& type) {
    using Info = SoundFacadeSoundEffectInfo;
    type.Field("soundGroupName", &Info::soundGroupName)
        .Field("audioClips", &Info::audioClips)
        .Field("mixer", &Info::mixer)
        .Field("poolPriority", &Info::poolPriority)
        .Field("volume", &Info::volume)
        .Field("pitch", &Info::pitch)
        .Field("pan", &Info::pan)
        .Field("space", &Info::space)
        .Field("reverbZoneMix", &Info::reverbZoneMix)
        .Field("dopplerLevel", &Info::dopplerLevel)
        .Field("rolloffMode", &Info::rolloffMode)
        .Field("minDistance", &Info::minDistance)
        .Field("spread", &Info::spread)
        .Field("maxDistance", &Info::maxDistance);
}

// PickSoundVariant is asked only when there is at least one clip. An effect without clips gives
// null, which LoadAudio passes on to the source.
AudioClip* SoundFacadeSoundEffectInfo::GetClip() const {
    return audioClips.empty() ? nullptr : PickSoundVariant(audioClips).Get();
}
