/*
 * Plays the scene after a completed mission as one routine: the player walks in, resource objects
 * burst out around them, the mission giver speaks, and then the cutscene completes while the
 * resources glide away. Begin runs the base cutscene first and hands the player it stages to Play,
 * which waits frame by frame, first on the player's behaviour and then on the end of the dialogue.
 * A missing player, path, giver or dialogue skips its own stage instead of stalling the routine,
 * so Complete is still reached.
 */
#include "game/meta/homebase/CutsceneMissionComplete.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/meta/CameraSwitch.h"
#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/homebase/HomeBaseAreas.h"
#include "game/meta/homebase/HomeBaseManager.h"

namespace {

constexpr float kPopStartScale = 0.25f;
constexpr float kPopHeight = 1;
constexpr float kPopSeconds = 0.5f;
constexpr float kNearestLanding = 1;
constexpr float kFarthestLanding = 2;
constexpr float kLandingSpread = 1.5f;
constexpr float kStowSeconds = 8;

void PopOut(SceneObject& resource, const SceneObject& player) {
    // The piece lands one to two units ahead of the player and up to one and a half to either
    // side. Draws of 1.5 and -0.5 put it 1.5 ahead and half a unit to the left.
    const float ahead = Random::Range(kNearestLanding, kFarthestLanding);
    const float aside = Random::Range(-kLandingSpread, kLandingSpread);
    const Vector3 landing = player.Position() + player.Forward() * ahead + player.Right() * aside;
    // Each piece starts at quarter size one unit above the player's position, so it seems to come
    // out of the player. The jump and the growth last equally long, so it touches down at a local
    // scale of one, whatever scale it had before.
    resource.SetLocalScale(Vector3::One() * kPopStartScale);
    resource.SetPosition(player.Position() + Vector3::Up());
    Tweens::Jump(&resource, landing, kPopHeight, 1, kPopSeconds).SetEase(TweenEase::Linear);
    Tweens::Scale(&resource, Vector3::One(), kPopSeconds);
}

// Null when there is no home base, no mission station in it, or no handler assigned to the
// station. HearMissionGiver then skips the speech.
DialogueHandler* FindMissionGiver() {
    const HomeBaseManager* homeBase = HomeBaseManager::_pInstance();
    const auto* station = homeBase ? homeBase->GetAreaByType<HomeBaseMissionStation>() : nullptr;
    return station ? station->_pMissionGiverDialogueHandler() : nullptr;
}

}  // namespace

void CutsceneMissionComplete::Describe(TypeBuilder<CutsceneMissionComplete>& type) {
    type.Base<Cutscene>()
        .Field("_playerStartPoint", &CutsceneMissionComplete::_playerStartPoint)
        .Field("_playerEndPoint", &CutsceneMissionComplete::_playerEndPoint)
        .Field("_resourceEndPoint", &CutsceneMissionComplete::_resourceEndPoint)
        .Field("_missionGiverDialogue", &CutsceneMissionComplete::_missionGiverDialogue)
        .Field("_completePfx", &CutsceneMissionComplete::_completePfx)
        .Field("_resources", &CutsceneMissionComplete::_resources);
}

void CutsceneMissionComplete::Begin(std::function<void()> onComplete) {
    Cutscene::Begin(std::move(onComplete));
    StartRoutine(Play(StagePlayer()));
}

// The player is held as a Ref and tested again after each wait, because the routine spans many
// frames in which the player may be destroyed.
Routine CutsceneMissionComplete::Play(Ref<Player> player) {
    constexpr auto kWalk = eBehaviourType::PLAYER_MISSION_COMPLETE_CUTSCENE;
    if (player && HasWayIn()) player->StartBehaviour(kWalk);
    while (player && player->_pCurrentBehaviourType() == kWalk) co_await NextFrame();
    if (player) PopOutResources(player->Object());

    Routine speech = HearMissionGiver();
    co_await speech;
    // Completing comes before stowing, so the eight-second glide of the resources does not hold up
    // the end of the cutscene.
    Complete();
    StowResources();
}

/// Without one, the player's walk would never end.
bool CutsceneMissionComplete::HasWayIn() const {
    NavMeshPath path;
    return _playerStartPoint && _playerEndPoint &&
           NavMesh::CalculatePath(_playerStartPoint->Position(), _playerEndPoint->Position(), NavMesh::kAllAreas, path);
}

void CutsceneMissionComplete::PopOutResources(const SceneObject& player) const {
    for (SceneObject* resource : _resources) {
        if (resource) PopOut(*resource, player);
    }
    // The two sounds play once for the whole batch, not once for each piece.
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_UPGRADE);
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_UPGRADE_2);
}

/// Leaves the camera with the player, as the end of any dialogue does.
Routine CutsceneMissionComplete::HearMissionGiver() {
    const Ref<DialogueHandler> giver = FindMissionGiver();
    if (!giver || !_missionGiverDialogue || !_missionGiverDialogue->HasEntries()) {
        CameraSwitch::ReturnToPlayer();
        co_return;
    }
    // The flag is reset and the event subscribed before the dialogue starts, so that a dialogue
    // ending within StartDialogue is noticed too.
    _isDialogueComplete = false;
    giver->_OnDialogueComplete.Subscribe(this, [this] { _isDialogueComplete = true; });
    giver->StartDialogue(_missionGiverDialogue);
    while (giver && !_isDialogueComplete) co_await NextFrame();
    // Without this, a later dialogue of the same giver would still call back into this cutscene.
    if (giver) giver->_OnDialogueComplete.Unsubscribe(this);
}

void CutsceneMissionComplete::StowResources() const {
    if (_completePfx) _completePfx->Play();
    // Without an end point the pieces stay where they landed, though the effect has played.
    if (!_resourceEndPoint) return;
    for (SceneObject* resource : _resources) Tweens::Move(resource, _resourceEndPoint->Position(), kStowSeconds);
}
