/*
 * Keeps a volume and a mute state for each channel and turns them into decibels on the mixer. The
 * setters look the level up through FindVolume, change it, and then let ApplyChannelVolume work
 * out the mixer value afresh. LoadLevels goes through the same setters, while SaveLevels reads the
 * stored levels directly. Without an instance or a mixer the setters do nothing and the getters
 * answer 0 or false.
 */
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/KeyValueStore.h"
#include "presentation/audio/SoundFacade.h"

namespace {

// The channel's number ends the key, so channel 2 gets the prefix followed by "2". Renumbering the
// channels would attach stored levels to other channels.
std::string KeyOf(std::string_view prefix, int channel) { return std::string(prefix) + std::to_string(channel); }

}  // namespace

void SoundFacade::SetVolumeLevel(eVolumeChannels channel, float volume) {
    MixerGroupVolume* level = FindVolume(channel);
    if (!level) return;
    level->_volume = Math::Clamp(volume, VOLUME_SCALAR_MIN, VOLUME_SCALAR_MAX);
    _instance->ApplyChannelVolume(channel);
}

float SoundFacade::GetVolumeLevel(eVolumeChannels channel) {
    const MixerGroupVolume* level = FindVolume(channel);
    return level ? level->_volume : 0;
}

// The user's mute is kept apart from the mutes asked for through RequestMuteChannel, and it is the
// only one that SaveLevels stores.
void SoundFacade::UserMuteChannel(eVolumeChannels channel, bool mute) {
    MixerGroupVolume* level = FindVolume(channel);
    if (!level) return;
    level->_userMute = mute;
    _instance->ApplyChannelVolume(channel);
}

bool SoundFacade::IsChannelMutedByUser(eVolumeChannels channel) {
    const MixerGroupVolume* level = FindVolume(channel);
    return level && level->_userMute;
}

void SoundFacade::RequestMuteChannel(eVolumeChannels channel, bool mute, const BooleanStateRequests::Source& requester,
                                     int priority) {
    MixerGroupVolume* level = FindVolume(channel);
    if (!level) return;
    level->RequestMute(mute, requester, priority);
    _instance->ApplyChannelVolume(channel);
}

// A scalar of 1 gives 0 dB and 0.5 gives about -6 dB. A finite result needs a scalar above zero.
float SoundFacade::ConvertLinearScalarToLogarithmicValue(float scalar) { return 20 * std::log10(scalar); }

std::string_view SoundFacade::GetMizerGroupNameFromChannelType(eVolumeChannels channel) {
    switch (channel) {
        case eVolumeChannels::MASTER: return MIXER_PARAM_VOL_MASTER;
        case eVolumeChannels::MUSIC_MASTER: return MIXER_PARAM_VOL_MUSIC_MASTER;
        case eVolumeChannels::SFX_MASTER: return MIXER_PARAM_VOL_SFX_MASTER;
        case eVolumeChannels::SFX_GUI: return MIXER_PARAM_VOL_SFX_GUI;
        case eVolumeChannels::SFX_GAME: return MIXER_PARAM_VOL_SFX_GAME;
        default: return {};
    }
}

// The test for an instance and a mixer comes before the range check, so a bad channel throws only
// once both are present.
SoundFacade::MixerGroupVolume* SoundFacade::FindVolume(eVolumeChannels channel) {
    if (!_instance || !_instance->_mixerProject) return nullptr;
    const int index = static_cast<int>(channel);
    if (index < 0 || index >= kChannelCount) throw IndexError("There is no volume channel " + std::to_string(index));
    return &_instance->_volumes[index];
}

// Indexes without a range check, so the channel must have passed FindVolume first. A mute sends
// VOLUME_DB_MIN but leaves _volume alone, so the old level comes back when the mute ends.
void SoundFacade::ApplyChannelVolume(eVolumeChannels channel) {
    const MixerGroupVolume& level = _volumes[static_cast<int>(channel)];
    SetMixerDecibels(GetMizerGroupNameFromChannelType(channel),
                     level._pMute() ? VOLUME_DB_MIN : ConvertLinearScalarToLogarithmicValue(level._volume));
}

void SoundFacade::SetMixerDecibels(std::string_view parameter, float decibels) {
    if (_mixerProject) _mixerProject->SetDecibels(parameter, decibels);
}

float SoundFacade::MixerDecibels(std::string_view parameter) const {
    return _mixerProject ? _mixerProject->Decibels(parameter).value_or(VOLUME_DB_MAX) : VOLUME_DB_MAX;
}

void SoundFacade::LoadLevels() {
    if (!_mixerProject) return;
    KeyValueStore& store = Engine::Current().Store();
    for (int index = 0; index < kChannelCount; ++index) {
        const auto channel = static_cast<eVolumeChannels>(index);
        const std::string muteKey = KeyOf(PREFS_KEY_PREFIX_MUTE, index);
        const std::string volumeKey = KeyOf(PREFS_KEY_PREFIX_VOLUME, index);
        // A level that cannot be read leaves the channel as it is.
        if (store.HasKey(muteKey)) UserMuteChannel(channel, store.GetInt(muteKey, IsChannelMutedByUser(channel)) > 0);
        if (store.HasKey(volumeKey)) SetVolumeLevel(channel, store.GetFloat(volumeKey, GetVolumeLevel(channel)));
    }
    // Reached only with a mixer present; the early return above leaves the flag as it was.
    _hasLoadedLevels = true;
}

void SoundFacade::SaveLevels() const {
    KeyValueStore& store = Engine::Current().Store();
    for (int index = 0; index < kChannelCount; ++index) {
        store.SetFloat(KeyOf(PREFS_KEY_PREFIX_VOLUME, index), _volumes[index]._volume);
        // Stored as 1 or 0, which fits the test for more than 0 in LoadLevels.
        store.SetInt(KeyOf(PREFS_KEY_PREFIX_MUTE, index), _volumes[index]._userMute);
    }
}
