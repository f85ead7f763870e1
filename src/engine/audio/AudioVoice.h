#pragma once

#include <cstdint>
#include <memory>
#include <span>

class AudioDevice;

/// Samples that the open device holds.
class AudioBuffer {
public:
    AudioBuffer(std::span<const int16_t> samples, int channels, int sampleRate);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

private:
    friend class AudioVoice;

    unsigned _id = 0;
};

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// A buffer being mixed by the device, for as long as this object lives. Silent when the device had no voice to spare.
class AudioVoice {
public:
    AudioVoice(AudioDevice& device, std::shared_ptr<const AudioBuffer> buffer, const VoiceSettings& settings,
               float fromSeconds);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Apply(const VoiceSettings& settings);

private:
    void SendSettings() const;

    AudioDevice& _device;
    std::shared_ptr<const AudioBuffer> _buffer;
    VoiceSettings _settings;
    unsigned _id;
};
