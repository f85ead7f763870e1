#pragma once

#include <memory>
#include <span>
#include <vector>

/// Where sound goes. The engine runs silent unless it is handed one; a process has one at a time.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Null when the machine cannot play sound, which is not an error.
    static std::shared_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays only into `Render`.
    static std::shared_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Mixes the next samples of a loopback device, left and right in turn.
    void Render(std::span<float> samples);

    void SetPaused(bool isPaused);
    /// Over every voice, 0..1.
    void SetGain(float gain);

private:
    friend class AudioVoice;
    struct Connection;

    explicit AudioDevice(std::unique_ptr<Connection> connection);

    /// 0 when all are in use.
    unsigned TakeVoice();
    void ReturnVoice(unsigned voice) { _freeVoices.push_back(voice); }

    std::unique_ptr<Connection> _connection;
    std::vector<unsigned> _freeVoices;
};
