/*
 * Load reads only the headers; the first Buffer call uploads the samples into one shared
 * AudioBuffer, and later calls return that same one.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioVoice.h"
#include "engine/core/PoolAllocator.h"

void AudioClip::Load(const std::filesystem::path& file) { _file = WavFile::Open(file); }

const std::shared_ptr<const AudioBuffer>& AudioClip::Buffer() {
    if (_buffer) return _buffer;
    _file.ShowSamples([this](std::span<const int16_t> samples) {
        _buffer =
            std::allocate_shared<AudioBuffer>(PoolAllocator<AudioBuffer>(), samples, _file.channels, _file.sampleRate);
    });
    return _buffer;
}
