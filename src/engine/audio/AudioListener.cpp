/*
 * Registers a listener with the AudioSystem when it is enabled and removes it when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

void AudioListener::OnEnable() { Engine::Get<AudioSystem>().AddListener(*this); }

void AudioListener::OnDisable() { Engine::Get<AudioSystem>().RemoveListener(*this); }
