/*
 * Uploads samples to OpenAL along with a coarse envelope of their peaks, and plays them through a
 * source borrowed from the AudioDevice. A voice keeps its source from construction to destruction
 * and shares ownership of the buffer, so the samples last as long as the source reads them. With
 * no source to spare, _id is 0 and the voice makes no OpenAL calls.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/AudioDevice.h"
#include "engine/math/Math.h"

namespace {

/// The direction for a pan, in radians anticlockwise from straight ahead.
float AngleOf(float pan) { return -std::asin(Math::Clamp(pan, -1.f, 1.f)); }

}  // namespace

AudioBuffer::AudioBuffer(std::span<const int16_t> samples, int channels, int sampleRate) : _isStereo(channels == 2) {
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    // Rounded up so that the stretches fit into _peaks: 1000 frames make 500 stretches of 2. The
    // floor of 1 keeps an empty clip from dividing by 0.
    const size_t framesPerStretch = std::max<size_t>(1, (frames + kEnvelopeSize - 1) / kEnvelopeSize);
    _stretches = (frames + framesPerStretch - 1) / framesPerStretch;
    _stretchSeconds = static_cast<double>(framesPerStretch) / sampleRate;
    for (size_t i = 0; i < samples.size(); ++i) {
        float& peak = _peaks[i / static_cast<size_t>(channels) / framesPerStretch];
        peak = std::max(peak, std::abs(static_cast<float>(samples[i])) / 32768.f);
    }
    alGenBuffers(1, &_id);
    alBufferData(_id, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

AudioBuffer::~AudioBuffer() { alDeleteBuffers(1, &_id); }

float AudioBuffer::PeakWithin(double from, double seconds, bool loop) const {
    if (_stretches == 0 || from < 0) return 0;
    const auto first = static_cast<size_t>(from / _stretchSeconds);
    const auto last = static_cast<size_t>((from + seconds) / _stretchSeconds);
    float peak = 0;
    // A loop wraps round, but no stretch is read twice: of 500 stretches, 498 to 501 reads 498,
    // 499, 0 and 1.
    for (size_t stretch = first; stretch <= last && stretch < first + _stretches; ++stretch) {
        if (!loop && stretch >= _stretches) break;
        peak = std::max(peak, _peaks[stretch % _stretches]);
    }
    return peak;
}

AudioVoice::AudioVoice(AudioDevice& device, std::shared_ptr<const AudioBuffer> buffer, const VoiceSettings& settings,
                       float fromSeconds)
    : _device(device), _buffer(std::move(buffer)), _settings(settings), _id(device.TakeVoice()) {
    if (!_id) return;
    alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->_id));
    // Offset and settings go in before the play starts, so that its first samples already have
    // them.
    alSourcef(_id, AL_SEC_OFFSET, fromSeconds);
    SendSettings();
    alSourcePlay(_id);
}

AudioVoice::~AudioVoice() {
    if (!_id) return;
    alSourceStop(_id);
    // OpenAL refuses to delete a buffer that is still attached to a source, and this source lives
    // on in the pool.
    alSourcei(_id, AL_BUFFER, AL_NONE);
    _device.ReturnVoice(_id);
}

void AudioVoice::Apply(const VoiceSettings& settings) {
    if (!_id || settings == _settings) return;
    _settings = settings;
    SendSettings();
}

void AudioVoice::SendSettings() const {
    alSourcef(_id, AL_GAIN, _settings.gain);
    alSourcef(_id, AL_PITCH, _settings.pitch);
    alSourcei(_id, AL_LOOPING, _settings.loop);

    // A mono buffer heeds the position, and a stereo one the angles of its two channels.
    const float angle = AngleOf(_settings.pan);
    // OpenAL's default listener looks along -z with +x to the right, so a pan of 1 lands at (1, 0,
    // 0).
    alSource3f(_id, AL_POSITION, -std::sin(angle), 0, -std::cos(angle));
    // At pan 0 the channels lie fully left and right; at pan 1 both are clamped to the right.
    const float channelAngles[] = {AngleOf(2 * _settings.pan - 1), AngleOf(2 * _settings.pan + 1)};
    alSourcefv(_id, AL_STEREO_ANGLES, channelAngles);
}
