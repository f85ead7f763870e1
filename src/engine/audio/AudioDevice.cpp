/*
 * Opens an OpenAL device and context, for the speakers or for rendering into memory, and keeps a
 * pool of sources that voices borrow. Both openers go through Connection::Open, and the
 * constructor then fills the pool. AudioVoice takes an id with TakeVoice and hands it back with
 * ReturnVoice, so voices must be gone before the device is: the destructor deletes only the ids
 * that lie in the pool.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view kLogTag = "[AudioDevice] ";
constexpr int kVoiceCount = 255;

}  // namespace

struct AudioDevice::Connection {
    /// Null when the device is, or when it takes no context.
    static std::unique_ptr<Connection> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // The limiter keeps a horde from clipping.
        attributes.insert(attributes.end(), {ALC_MONO_SOURCES, kVoiceCount, ALC_HRTF_SOFT, ALC_FALSE,
                                             ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        // From here the connection owns the device, so the early return below closes it again.
        auto connection = std::make_unique<Connection>();
        connection->device = device;
        connection->context = alcCreateContext(device, attributes.data());
        if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
        return connection;
    }

    // The order matters: a context should not be destroyed while it is current, and a device does
    // not close while it still has one.
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
};

std::shared_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    if (auto connection = Connection::Open(alcOpenDevice(nullptr), {})) {
        return std::shared_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
    }
    Log::Info("{}No sound device; running silent", kLogTag);
    return nullptr;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    auto connection = Connection::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                                       {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY, kLoopbackRate});
    if (!connection) throw NotSupportedError("OpenAL has no loopback device");
    connection->isLoopback = true;
    return std::shared_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {
    // Sources work out their own roll-off, as OpenAL cannot blend between a positioned and a plain sound.
    alDistanceModel(AL_NONE);
    // A device may grant fewer sources than asked for; the first refusal ends the loop and leaves
    // a smaller pool.
    while (_freeVoices.size() < kVoiceCount) {
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) break;
        _freeVoices.push_back(voice);
    }
}

// This runs before _connection is destroyed, so the context still exists while the sources are
// deleted.
AudioDevice::~AudioDevice() { alDeleteSources(static_cast<ALsizei>(_freeVoices.size()), _freeVoices.data()); }

void AudioDevice::Render(std::span<float> samples) {
    if (!_connection->isLoopback) throw InvalidOperationError("Only a loopback device renders into memory");
    // OpenAL counts in frames, and a stereo frame is two floats: 512 samples make 256 frames.
    alcRenderSamplesSOFT(_connection->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void AudioDevice::SetPaused(bool isPaused) {
    // A loopback device moves on only when Render is called, so there is nothing to pause.
    if (_connection->isLoopback) return;
    if (isPaused) return alcDevicePauseSOFT(_connection->device);
    alcDeviceResumeSOFT(_connection->device);
}

void AudioDevice::SetGain(float gain) { alListenerf(AL_GAIN, gain); }

unsigned AudioDevice::TakeVoice() {
    // 0 names no OpenAL source, and AudioVoice takes it to mean that it stays silent.
    if (_freeVoices.empty()) return 0;
    const unsigned voice = _freeVoices.back();
    _freeVoices.pop_back();
    return voice;
}
