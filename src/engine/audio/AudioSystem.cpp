#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr size_t kExpectedSources = 256;

}  // namespace

AudioSystem::AudioSystem(AudioDevice* device) : _device(device) { _sources.reserve(kExpectedSources); }

void AudioSystem::Follow(AudioSource& source) {
    if (!std::exchange(source._isListed, true)) _sources.emplace_back(&source);
}

void AudioSystem::AddListener(AudioListener& listener) { _listeners.emplace_back(&listener); }

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase_if(_listeners, [&](const AudioListener* listed) { return !listed || listed == &listener; });
}

void AudioSystem::Update() {
    const double now = Time::RealNow();
    const double elapsed = now - std::exchange(_lastUpdate, now);
    AdvanceSources(elapsed);
    if (_device) SoundSources(static_cast<float>(elapsed));
}

void AudioSystem::SetPaused(bool isPaused) {
    if (_device) _device->SetPaused(isPaused);
    _lastUpdate = Time::RealNow();
}

void AudioSystem::AdvanceSources(double seconds) {
    for (AudioSource* source : _sources) {
        if (!source) continue;
        source->Advance(seconds);
        source->_isListed = source->IsPlaying();
    }
    std::erase_if(_sources, [](const AudioSource* source) { return !source || !source->_isListed; });
}

void AudioSystem::SoundSources(float elapsed) {
    if (!_listeners.empty()) {
        const SceneObject& ears = _listeners.back()->Object();
        _earPosition = ears.Position();
        _worldToEar = ears.Rotation().Inverse();
    }
    for (AudioSource* source : _sources) {
        source->Sound(*_device, _worldToEar * (source->Object().Position() - _earPosition), elapsed);
    }
}

void InstallAudio(Engine& engine) {
    Types::Register<AudioClip, AudioListener, AudioMixer, AudioMixerGroup, AudioSource>();
    Content::AddFileLoader<AudioClip>({".wav"}, &AudioClip::Load);

    auto& audio = engine.Add<AudioSystem>(Engine::Find<AudioDevice>());
    engine.On(FramePhase::Sound).Subscribe(&audio, &AudioSystem::Update);
    engine._OnPause.Subscribe(&audio, &AudioSystem::SetPaused);
}
