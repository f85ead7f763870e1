/*
 * Keeps a play's time on the engine's clock and lends it a device voice only while it is audible.
 * Play has the AudioSystem follow the source; each frame the system calls Advance and then, given
 * a device, Sound and ForeseenPeak. Sound uses _playingClip unchecked, so it may run only on a
 * source that Advance has left playing. Dropping _voice does not end a play: the next audible
 * Sound opens another at PlaybackTime.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace {

constexpr float kSpeedOfSound = 343;

/// Within this distance a sound drifts to the middle, so that one at the listener's feet does not flit from ear to ear.
constexpr float kHeadRadius = 1.5f;

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("_clip", &AudioSource::_clip)
        .Field("_output", &AudioSource::_output)
        .Field("_playOnEnable", &AudioSource::_playOnEnable)
        .Field("_loop", &AudioSource::_loop)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_pan", &AudioSource::_pan)
        .Field("_spatialBlend", &AudioSource::_spatialBlend)
        .Field("_spread", &AudioSource::_spread)
        .Field("_dopplerLevel", &AudioSource::_dopplerLevel)
        .Field("_reverbZoneMix", &AudioSource::_reverbZoneMix)
        .Field("_rolloff", &AudioSource::_rolloff)
        .Field("_minDistance", &AudioSource::_minDistance)
        .Field("_maxDistance", &AudioSource::_maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Only a play under way goes through Stop, which zeroes _time; a time set while stopped
    // therefore survives.
    if (IsPlaying()) Stop();
    if (!_clip || !IsActiveAndEnabled()) return;
    _playingClip = _clip;
    _isStarting = true;
    // Without this, a move made between two plays would sound as a Doppler shift.
    _lastDistance.reset();
    Engine::Get<AudioSystem>().Follow(*this);
}

void AudioSource::Stop() {
    _playingClip = nullptr;
    _time = 0;
    _voice.reset();
}

void AudioSource::SetPlaybackTime(float seconds) {
    _time = std::max(seconds, 0.f);
    // A voice takes its position only when it is made, so the next Sound has to open a new one.
    _voice.reset();
}

void AudioSource::SetClip(AudioClip* clip) { _clip = clip; }

void AudioSource::SetOutput(AudioMixerGroup* group) { _output = group; }

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::Advance(double seconds) {
    if (!_playingClip) return _voice.reset();
    if (!std::exchange(_isStarting, false)) _time += seconds * std::max(_pitch, 0.f);

    const double length = _playingClip->Length();
    if (_time < length) return;
    // A clip of no length cannot loop, as fmod by 0 gives NaN.
    if (!_loop || length == 0) return Stop();
    // The overshoot is kept: 2.3 seconds into a loop of 2 goes on at 0.3.
    _time = std::fmod(_time, length);
}

void AudioSource::Sound(AudioDevice& device, Vector3 offset, float elapsed) {
    const float distance = offset.Length();
    // Near the head the divisor stays at 1.5, so a source 0.3 to the right pans to 0.2 instead of
    // 1. A spread of 180 degrees makes the cosine 0 and centres the sound.
    const float side = offset.x / std::max(distance, kHeadRadius) * std::cos(_spread / 2 * Math::kDegToRad);
    const VoiceSettings settings{
        .gain = _volume * (_output ? _output->Gain() : 1) * Math::Lerp(1, DistanceGain(distance), _spatialBlend),
        .pitch = _pitch * DopplerShift(distance, elapsed),
        .pan = Math::Lerp(_pan, side, _spatialBlend),
        .loop = _loop};

    // The negation also catches NaN. An inaudible source returns its voice to the pool while
    // Advance keeps its time.
    if (!(settings.gain > 0 && settings.pitch > 0)) return _voice.reset();
    if (_voice) return _voice->Apply(settings);
    _voice.emplace(device, _playingClip->Buffer(), settings, PlaybackTime());
}

float AudioSource::ForeseenPeak(double seconds) const {
    if (!_voice || !_voice->IsHeard()) return 0;
    const VoiceSettings& settings = _voice->Settings();
    const AudioBuffer& buffer = _voice->Buffer();
    // The device sends 0.6 of a mono voice straight ahead to each ear, 0.92 of one half to the side to the nearer.
    const float share = buffer.IsStereo() ? 1 : std::min(1.f, 0.6f + 0.65f * std::abs(settings.pan));
    // The window is in real time and the envelope in clip time: at pitch 2, the next 0.05 seconds
    // use up 0.1 of the clip.
    return settings.gain * share * buffer.PeakWithin(PlaybackTime(), seconds * settings.pitch, settings.loop);
}

float AudioSource::DistanceGain(float distance) const {
    if (distance <= _minDistance) return 1;
    if (_rolloff == AudioRolloff::Linear) return Math::InverseLerp(_maxDistance, _minDistance, distance);
    // With the limits at 1 and 500, a distance of 4 gives 0.25, and 900 gives the same 0.002 as
    // 500.
    return _maxDistance > _minDistance ? _minDistance / std::min(distance, _maxDistance) : 1;
}

float AudioSource::DopplerShift(float distance, float elapsed) {
    // The first call of a play has no earlier distance and counts as standing still.
    const float previous = std::exchange(_lastDistance, distance).value_or(distance);
    if (elapsed <= 0) return 1;
    const float receding = (distance - previous) / elapsed * _dopplerLevel * _spatialBlend;
    // Receding at 343 units a second halves the pitch. Approach is capped at half that speed,
    // which doubles the pitch and keeps the divisor away from 0.
    return kSpeedOfSound / (kSpeedOfSound + Math::Clamp(receding, -kSpeedOfSound / 2, kSpeedOfSound));
}
