/*
 * Keeps one shared list of instances and, whenever one of them is enabled or disabled, switches on
 * the listener of the winner and switches off the rest. An instance joins the list in OnCreate,
 * once it has found its listener, and leaves it in OnDestroy.
 */
#include "presentation/audio/AudioListenerPriority.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

void AudioListenerPriority::Describe(TypeBuilder<AudioListenerPriority>& type) {
    type.Field("_priority", &AudioListenerPriority::_priority).State("_listener", &AudioListenerPriority::_listener);
}

void AudioListenerPriority::RegisterInstance(AudioListenerPriority* instance) {
    if (std::find(_instances.begin(), _instances.end(), instance) == _instances.end())
        _instances.emplace_back(instance);
}

void AudioListenerPriority::UnregisterInstance(AudioListenerPriority* instance) { std::erase(_instances, instance); }

void AudioListenerPriority::RefreshEnabledInstance() {
    // Switching a listener may lead back here; the counter turns such a nested call away, so that
    // the outer loop finishes with the winner it chose.
    if (_noRefreshCounter > 0) return;
    const AudioListenerPriority* winner = FindWinner();
    ++_noRefreshCounter;
    for (AudioListenerPriority* instance : _instances) {
        if (instance) instance->SetListenerEnabled(instance == winner);
    }
    --_noRefreshCounter;
}

void AudioListenerPriority::SetListenerEnabled(bool enabled) {
    if (_listener) _listener->SetEnabled(enabled);
}

const AudioListenerPriority* AudioListenerPriority::FindWinner() {
    const AudioListenerPriority* winner = nullptr;
    for (const AudioListenerPriority* instance : _instances) {
        if (!instance || !instance->IsActiveAndEnabled()) continue;
        // Strictly greater, so that an equal priority does not displace an earlier instance: of 1,
        // 5 and 5, the second wins.
        if (!winner || instance->_priority > winner->_priority) winner = instance;
    }
    return winner;
}

void AudioListenerPriority::OnCreate() {
    _listener = Object().GetComponent<AudioListener>();
    if (_listener) return RegisterInstance(this);
    Log::Error("There is no AudioListener attached to this object");
    Destroy(this);
}
