#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class AudioDevice;
class AudioListener;
class AudioSource;
class Engine;

/// Once a frame, moves every play on and tells the device how it sounds.
class AudioSystem {
public:
    /// `device` may be null.
    explicit AudioSystem(AudioDevice* device);

    /// Until the source stops playing.
    void Follow(AudioSource& source);

    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    void Update();
    /// Sounds stand still while the app is in the background.
    void SetPaused(bool isPaused);

private:
    void AdvanceSources(double seconds);
    void SoundSources(float elapsed);
    /// Turns the whole mix down before what is about to play would peak over the ceiling, and back up slowly after.
    void Limit(float elapsed);

    AudioDevice* _device;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Ref<AudioListener>> _listeners;
    /// With no listener, sounds are heard from where the last one was.
    Vector3 _earPosition;
    Quaternion _worldToEar;
    double _lastUpdate = 0;
    float _limit = 1;
};

void InstallAudio(Engine& engine);
