#pragma once

#include <array>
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

    /// The greatest sample, 0..1, in the stretch of `seconds` from `from`; a loop goes on at its start.
    float PeakWithin(double from, double seconds, bool loop) const;
    bool IsStereo() const { return _isStereo; }

private:
    friend class AudioVoice;

    /// Stretches of the clip whose greatest samples are kept, however long it is.
    static constexpr size_t kEnvelopeSize = 512;

    unsigned _id = 0;
    bool _isStereo = false;
    std::array<float, kEnvelopeSize> _peaks{};
    size_t _stretches = 0;
    double _stretchSeconds = 1;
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
    /// False when the device had no voice to spare.
    bool IsHeard() const { return _id != 0; }
    const AudioBuffer& Buffer() const { return *_buffer; }
    const VoiceSettings& Settings() const { return _settings; }

private:
    void SendSettings() const;

    AudioDevice& _device;
    std::shared_ptr<const AudioBuffer> _buffer;
    VoiceSettings _settings;
    unsigned _id;
};
