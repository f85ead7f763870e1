/*
 * Loops the grinder's sound while a living character uses it, and turns the character towards the
 * work on each update.
 */
#include "game/characters/player/BehaviourUseGrinder.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/VectorExtensions.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/missions/world/InteractableBase.h"
#include "presentation/audio/SoundFacade.h"

namespace {

constexpr float kTurnRate = 5;

}  // namespace

void BehaviourUseGrinder::OnStart() {
    if (!SoundFacade::_pExists()) return;
    _grinderAudioSource =
        SoundFacade::_pInstance()->PlayLoopingSFX(GlobalDefines::AUDIO_GROUP_GRINDER, Owner()._pPosition());
}

void BehaviourUseGrinder::OnUpdate() {
    CharacterAlive& user = Owner();
    user.UpdateLocomotion(1);
    // Checked after the locomotion step, so walking does not depend on there being something to
    // face.
    if (user._pIsDead() || !user._pInteractable() || !user._pIsUsingItem()) return;

    const SceneObject& work = user._pInteractable()->Object();
    // Aims at a point ahead of the work along its forward direction, not at its centre, and at the
    // user's height to keep the turn level.
    user.TurnTowards(Extensions::SetY(work.Position() + work.Forward(), user._pPosition().y), kTurnRate);
}

void BehaviourUseGrinder::OnFinish() { Effects::StopLoop(_grinderAudioSource); }
