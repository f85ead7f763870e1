/*
 * Plays its effect from the player's entry during rain until the player leaves, and stops it at
 * creation so that it waits for that entry.
 */
#include "game/missions/world/RainVolume.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/GlobalDefines.h"
#include "game/missions/world/TimeOfDayManager.h"

void RainVolume::Describe(TypeBuilder<RainVolume>& type) { type.Field("_pfx", &RainVolume::_pfx); }

void RainVolume::OnCreate() {
    if (_pfx) _pfx->Stop();
}

void RainVolume::OnTriggerEnter(Collider& other) {
    // Rain is checked on entry only; if it starts with the player inside, the effect waits for the
    // next entry.
    if (!TimeOfDayManager::_pInstance() || !MissionController::IsRaining()) return;
    if (_pfx && other.Object().HasTag(GlobalDefines::TAG_PLAYER)) _pfx->Play();
}

void RainVolume::OnTriggerExit(Collider& other) {
    if (_pfx && other.Object().HasTag(GlobalDefines::TAG_PLAYER)) _pfx->Stop();
}
