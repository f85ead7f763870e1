#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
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

/// The greatest sample that the mix may reach, -1 dBFS: the device's own limiter acts only at full scale, after the
/// phone has already begun to distort.
constexpr float kCeiling = 0.89f;
/// Sounds are foreseen for as long as the device may take to mix what a frame asked for.
constexpr double kLookahead = 0.05;
/// In which the mix comes most of the way back up after a peak.
constexpr float kReleaseSeconds = 0.2f;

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
    Limit(elapsed);
}

void AudioSystem::Limit(float elapsed) {
    // Sounds that start together peak together, as a shot and its hit do, so their peaks add up. Loops go on beside
    // each other with no such bond, and add up by their power.
    float together = 0;
    float loopPower = 0;
    for (const AudioSource* source : _sources) {
        const float peak = source->ForeseenPeak(kLookahead);
        if (source->IsLooping()) {
            loopPower += peak * peak;
        } else {
            together += peak;
        }
    }
    const float foreseen = together + std::sqrt(loopPower);
    const float wanted = foreseen > kCeiling ? kCeiling / foreseen : 1;
    const float release = 1 - std::exp(-std::max(elapsed, 0.f) / kReleaseSeconds);
    const float limit = wanted < _limit ? wanted : std::min(wanted, _limit + (1 - _limit) * release);
    if (limit != _limit) _device->SetGain(limit);
    _limit = limit;
}

void InstallAudio(Engine& engine) {
    Types::Register<AudioClip, AudioListener, AudioMixer, AudioMixerGroup, AudioSource>();
    Content::AddFileLoader<AudioClip>({".wav"}, &AudioClip::Load);

    auto& audio = engine.Add<AudioSystem>(Engine::Find<AudioDevice>());
    engine.On(FramePhase::Sound).Subscribe(&audio, &AudioSystem::Update);
    engine._OnPause.Subscribe(&audio, &AudioSystem::SetPaused);
}
