/*
 * Moves a body by impulses while the player is in its trigger, and holds it still otherwise. The
 * trigger's stay event links the player and this object to each other, and its exit event undoes
 * both links. Each frame reads that link and the body's velocity to switch the sound, animation
 * and particles. Position and angles are saved under a key made from the place where the object
 * was created.
 */
#include "game/missions/world/Pushable.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorParameterId.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/PlaceIds.h"
#include "presentation/audio/SoundFacade.h"
#include "savedata/SaveDataFacade.h"

namespace {

constexpr int ANIM_IS_MOVING = AnimatorParameterId("IsMoving");

/// Follows the save key for the Euler angles; the position has nothing there.
constexpr char kAnglesSuffix[] = "e";

void SaveVector(const std::string& key, Vector3 value) {
    SaveDataFacade::SetFloat(key + 'x', value.x);
    SaveDataFacade::SetFloat(key + 'y', value.y);
    SaveDataFacade::SetFloat(key + 'z', value.z);
}

// Each axis falls back separately, so a missing one keeps the value passed in.
Vector3 LoadVector(const std::string& key, Vector3 fallback) {
    return {SaveDataFacade::GetFloat(key + 'x', fallback.x), SaveDataFacade::GetFloat(key + 'y', fallback.y),
            SaveDataFacade::GetFloat(key + 'z', fallback.z)};
}

void DeleteVector(const std::string& key) {
    for (const char axis : {'x', 'y', 'z'}) SaveDataFacade::DeleteKey(key + axis);
}

}  // namespace

void Pushable::Describe(TypeBuilder<Pushable>& type) {
    type.Field("_body", &Pushable::_body)
        .Field("_visual", &Pushable::_visual)
        .Field("_cameraFov", &Pushable::_cameraFov)
        .Field("_animator", &Pushable::_animator)
        .Field("_pushPfx", &Pushable::_pushPfx)
        .State("_saveKey", &Pushable::_saveKey);
}

void Pushable::OnCreate() {
    // The key must be made before Load moves the object, or a later run would look under another
    // name.
    _saveKey = PlaceIds::SaveKey("PUSHABLE_", Object().Position());
    _interactionTrigger = Object().GetComponentInChildren<InteractionTrigger>();
    if (!_interactionTrigger) return;
    // The trigger needs both its stay flag and its player flag set, or no link is ever made.
    _interactionTrigger->_OnCharacterStay.Subscribe(this, &Pushable::OnCharacterInteractionStay);
    _interactionTrigger->_OnCharacterExit.Subscribe(this, &Pushable::OnCharacterInteractionFinish);
}

// No further frame will come to end a loop that is still playing.
void Pushable::OnDestroy() { StopMoveSound(); }

void Pushable::OnCharacterInteractionStay(CharacterBase* character) {
    auto* player = dynamic_cast<Player*>(character);
    if (!player) return;
    // Stay contacts repeat, so this sets the same link again and again without harm.
    player->_pPushable(this);
    _interactingCharacter = player;
}

void Pushable::OnCharacterInteractionFinish(CharacterBase* character) {
    auto* player = dynamic_cast<Player*>(character);
    if (!player) return;
    player->StartBehaviour(eBehaviourType::PLAYER_MISSION_DEFAULT);
    player->_pPushable(nullptr);
    _interactingCharacter = nullptr;
}

void Pushable::Push(Vector3 fromPosition, Vector3 force, CharacterBase*) {
    // The link decides whether the push counts; the pusher argument is not consulted.
    if (_interactingCharacter && _body) _body->AddImpulseAt(force, fromPosition);
}

void Pushable::OnFrame() {
    if (!_body || !_visual) return;
    const bool isMoving = _interactingCharacter && _body->Velocity().LengthSquared() > 0;
    if (isMoving) {
        StartMoveSound();
    } else {
        // Runs on every frame without a linked player, so a knock from something else does not
        // keep the body sliding.
        _body->SetVelocity(Vector3::Zero());
        StopMoveSound();
    }
    ShowMovement(isMoving);
}

void Pushable::ShowMovement(bool isMoving) {
    if (_animator) _animator->SetBool(ANIM_IS_MOVING, isMoving);
    // Play and Stop are called only when the emission has to change, not on every frame.
    if (!_pushPfx || _pushPfx->IsEmitting() == isMoving) return;
    if (isMoving) {
        _pushPfx->Play();
    } else {
        _pushPfx->Stop();
    }
}

void Pushable::StartMoveSound() {
    // A loop already held is kept, so that calling this each frame does not stack sounds.
    if (_moveAS || !SoundFacade::_pExists()) return;
    _moveAS = SoundFacade::_pInstance()->PlayLoopingSFX(GlobalDefines::AUDIO_GROUP_MOVE, &Object());
}

void Pushable::StopMoveSound() { Effects::StopLoop(_moveAS); }

void Pushable::Load() {
    // Save writes all the axes together, so the x of the position stands for the whole record.
    if (!SaveDataFacade::HasKey(_saveKey + 'x')) return;
    Object().SetPosition(LoadVector(_saveKey, Object().Position()));
    Object().SetEulerAngles(LoadVector(_saveKey + kAnglesSuffix, Object().EulerAngles()));
}

void Pushable::Save() {
    SaveVector(_saveKey, Object().Position());
    // For a key "PUSHABLE_Yard_12_0_-3", the position's x is stored under "PUSHABLE_Yard_12_0_-3x"
    // and the angle's under "PUSHABLE_Yard_12_0_-3ex".
    SaveVector(_saveKey + kAnglesSuffix, Object().EulerAngles());
}

void Pushable::DeleteSaveData() {
    DeleteVector(_saveKey);
    DeleteVector(_saveKey + kAnglesSuffix);
}
