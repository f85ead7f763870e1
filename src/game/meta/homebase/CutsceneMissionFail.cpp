/*
 * Plays the scene after a failed mission: a heal effect and sound, then the player's get-up
 * behaviour, whose end completes the cutscene. Complete is overridden to hand the camera back to
 * the player, since there is no dialogue here to do so.
 */
#include "game/meta/homebase/CutsceneMissionFail.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/meta/CameraSwitch.h"

void CutsceneMissionFail::Describe(TypeBuilder<CutsceneMissionFail>& type) {
    type.Base<Cutscene>()
        .Field("_playerStartPoint", &CutsceneMissionFail::_playerStartPoint)
        .Field("_healPfx", &CutsceneMissionFail::_healPfx);
}

void CutsceneMissionFail::Begin(std::function<void()> onComplete) {
    Cutscene::Begin(std::move(onComplete));
    StartRoutine(Play(StagePlayer()));
}

void CutsceneMissionFail::Complete() {
    Cutscene::Complete();
    CameraSwitch::ReturnToPlayer();
}

Routine CutsceneMissionFail::Play(Ref<Player> player) {
    constexpr auto kGetUp = eBehaviourType::PLAYER_MISSION_FAIL_CUTSCENE;
    // Without a player or a start point nothing is started, the loop below has no get-up to wait
    // for, and the routine goes on to Complete.
    if (player && _playerStartPoint) {
        if (_healPfx) _healPfx->Play();
        Effects::PlaySound(GlobalDefines::AUDIO_GROUP_HEAL);
        player->StartBehaviour(kGetUp);
    }
    while (player && player->_pCurrentBehaviourType() == kGetUp) co_await NextFrame();
    Complete();
}
