#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioVoice.h"

void AudioClip::Load(const std::filesystem::path& file) { _file = WavFile::Open(file); }

const std::shared_ptr<const AudioBuffer>& AudioClip::Buffer() {
    if (!_buffer) _buffer = std::make_shared<AudioBuffer>(_file.ReadSamples(), _file.channels, _file.sampleRate);
    return _buffer;
}
