/*
 * Starts and stops a rain effect on request, and does nothing if none is set.
 */
#include "game/missions/world/Rain.h"

#include "engine/render/ParticleEffect.h"

void Rain::Describe(TypeBuilder<Rain>& type) { type.Field("_rainPfx", &Rain::_rainPfx); }

void Rain::StartRain() {
    if (_rainPfx) _rainPfx->Play();
}

void Rain::StopRain() {
    if (_rainPfx) _rainPfx->Stop();
}
