#pragma once

#include <optional>

#include "engine/audio/AudioRolloff.h"
#include "engine/audio/AudioVoice.h"
#include "engine/math/Math.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class AudioClip;
class AudioDevice;
class AudioMixerGroup;

/// Plays a clip from its object's position. A play advances by the engine's clock, whatever the time scale and whether
/// or not anything is heard; it reaches the device at the end of the frame, with the settings that the source has then.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// From the start, or from the time set while it was stopped. Nothing plays without a clip or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playingClip != nullptr; }

    /// Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(_time); }
    void SetPlaybackTime(float seconds);

    AudioClip* Clip() const { return _clip; }
    /// For the next play; one under way keeps its clip.
    void SetClip(AudioClip* clip);

    AudioMixerGroup* Output() const { return _output; }
    void SetOutput(AudioMixerGroup* group);

    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Math::Clamp01(volume); }

    /// The speed of playback.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = Math::Clamp(pitch, 0.f, kMaxPitch); }

    /// -1 is left and 1 is right.
    float Pan() const { return _pan; }
    void SetPan(float pan) { _pan = Math::Clamp(pan, -1.f, 1.f); }

    /// 0 ignores the position, and 1 follows it fully.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = Math::Clamp01(blend); }

    /// At 0 degrees a positioned sound comes from one direction, at 180 from all around.
    void SetSpread(float degrees) { _spread = degrees; }
    void SetDopplerLevel(float level) { _dopplerLevel = level; }
    void SetRolloff(AudioRolloff rolloff) { _rolloff = rolloff; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }

    /// The share meant for reverb zones. The engine has none: a clip brings its own echo.
    float ReverbZoneMix() const { return _reverbZoneMix; }
    void SetReverbZoneMix(float mix) { _reverbZoneMix = mix; }

private:
    friend class AudioSystem;

    static constexpr float kMaxPitch = 3;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(double seconds);
    /// `offset` is where the source lies in the listener's own space.
    void Sound(AudioDevice& device, Vector3 offset, float elapsed);
    /// The greatest sample that it sends to either ear within the next `seconds`, as last sounded.
    float ForeseenPeak(double seconds) const;
    float DistanceGain(float distance) const;
    float DopplerShift(float distance, float elapsed);

    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _output;
    bool _playOnEnable = false;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    float _pan = 0;
    float _spatialBlend = 0;
    float _spread = 0;
    float _dopplerLevel = 0;
    float _reverbZoneMix = 1;
    AudioRolloff _rolloff = AudioRolloff::Logarithmic;
    float _minDistance = 1;
    float _maxDistance = 500;

    Ref<AudioClip> _playingClip;
    double _time = 0;
    /// The play began in this frame, so the frame's time has not passed for it.
    bool _isStarting = false;
    bool _isListed = false;
    std::optional<float> _lastDistance;
    /// Held only while the play is audible.
    std::optional<AudioVoice> _voice;
};
