/*
 * Keeps a character's health and its one running behaviour. Initialise has the subclass fill the
 * behaviour list and starts the first; each later StartBehaviour finishes the running one before
 * it looks up the next, and OnFrame updates whichever is current. Damage reaches subclasses
 * through the OnTakeDamage and OnDeath hooks. Nothing here fills _health, which starts at 0, so a
 * character counts as dead until it is set.
 */
#include "game/characters/CharacterBase.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/characters/rig/RagdollManager.h"
#include "game/meta/data/CharacterData.h"
#include "game/meta/dialogue/DialogueHandler.h"

namespace {

constexpr float kRecentreSeconds = 0.5f;

}  // namespace

void CharacterBase::Describe(TypeBuilder<CharacterBase>& type) {
    type.Field("_data", &CharacterBase::_data)
        .Field("_ragdollManager", &CharacterBase::_ragdollManager)
        .Field("_characterVisual", &CharacterBase::_characterVisual)
        .Field("_hitTarget", &CharacterBase::_hitTarget)
        .State("_characterType", &CharacterBase::_characterType)
        .State("_health", &CharacterBase::_health)
        .State("_id", &CharacterBase::_id);
}

void CharacterBase::OnCreate() {
    _animator = Object().GetComponentInChildren<Animator>();
    _dialogueHandler = Object().GetComponentInChildren<DialogueHandler>();
}

void CharacterBase::OnFrame() {
    // The local copy keeps the behaviour alive during its update, which may start another and so
    // replace _currentBehaviour.
    if (const auto behaviour = _currentBehaviour) behaviour->OnUpdate();
}

void CharacterBase::OnDestroy() {
    // A behaviour that is still running is dropped without its OnFinish.
    _behaviours.clear();
    _currentBehaviour = nullptr;
    _targetCharacter = nullptr;
    _dialogueHandler = nullptr;
    _animator = nullptr;
}

void CharacterBase::Initialise(eCharacterType characterType, eBehaviourType behaviourType, int id) {
    _characterType = characterType;
    _id = id;
    // The list must exist before StartBehaviour searches it.
    InitialiseBehaviours();
    StartBehaviour(behaviourType);
}

void CharacterBase::TakeDamage(float damage, Vector3, eDamageCause cause, CharacterBase* attacker) {
    if (_pIsDead()) return;
    // A hit of 30 on 20 health leaves 0, not -10.
    _health = Math::Clamp(_health - damage, 0.f, _data->_pMaxHealth());
    OnTakeDamage();
    // A killing blow calls both hooks, OnTakeDamage first. The dead return early above, so later
    // hits do not repeat OnDeath.
    if (_pIsDead()) OnDeath(cause, attacker);
}

void CharacterBase::StartBehaviour(eBehaviourType type) {
    RecentreVisual();
    // This happens even if the type is the one already running, which is thereby restarted.
    FinishBehaviour();
    const auto found = std::ranges::find(_behaviours, type, &BehaviourBase::_pType);
    if (found == _behaviours.end()) return;

    // Set before OnStart, so that the behaviour is already the current one if OnStart asks or
    // starts another. The local copy keeps it alive in that case.
    const auto behaviour = _currentBehaviour = *found;
    behaviour->OnStart();
    Log::Info("{} {} StartBehaviour {}", DEBUG_LOG_PREFIX, Type().name, EnumNameView(_pCurrentBehaviourType()));
}

void CharacterBase::FinishBehaviour() {
    const auto behaviour = _currentBehaviour;
    if (!behaviour) return;
    Log::Info("{} {} FinishBehaviour {}", DEBUG_LOG_PREFIX, Type().name, EnumNameView(behaviour->_pType()));
    behaviour->OnFinish();
    // Cleared only now, so _pCurrentBehaviourType still gives the old type during OnFinish.
    _currentBehaviour = nullptr;
}

void CharacterBase::RecentreVisual() {
    if (!_characterVisual) return;
    Tweens::Kill(_characterVisual);
    // A horde changes behaviour many times a second, and nearly always with nothing to move.
    if (_characterVisual->LocalPosition() != Vector3::Zero()) {
        Tweens::LocalMove(_characterVisual, Vector3::Zero(), kRecentreSeconds);
    }
    if (_characterVisual->LocalRotation() != Quaternion::Identity()) {
        Tweens::LocalRotate(_characterVisual, Quaternion::Identity(), kRecentreSeconds);
    }
}

void CharacterBase::TurnTowards(Vector3 point, float rate) {
    const Vector3 direction = (point - _pPosition()).Normalized();
    // A point at the character's own position gives no direction to face, so the rotation stays.
    if (direction == Vector3::Zero()) return;
    const Quaternion goal = Quaternion::LookRotation(direction);
    // At a rate of 5 and a frame of 0.02 s this covers a tenth of what remains: 90 degrees become
    // 81, so the turn slows as it nears the goal.
    Object().SetRotation(Quaternion::Slerp(Object().Rotation(), goal, rate * Time::Delta()));
}

void CharacterBase::TurnTowardsYaw(float degrees, float rate) {
    const Vector3 angles = Object().EulerAngles();
    const Quaternion goal = Quaternion::Euler(angles.x, degrees, angles.z);
    Object().SetRotation(Quaternion::Slerp(Object().Rotation(), goal, rate * Time::Delta()));
}

Vector3 CharacterBase::_pPosition() const { return Object().Position(); }

eBehaviourType CharacterBase::_pCurrentBehaviourType() const {
    return _currentBehaviour ? _currentBehaviour->_pType() : eBehaviourType::NULL_;
}

// This and the three getters below give 0 while there is no _data.
float CharacterBase::_pDamage() const { return _data ? _data->_pDamage() : 0; }

float CharacterBase::_pMaxHealth() const { return _data ? _data->_pMaxHealth() : 0; }

float CharacterBase::_pHealthNormalised() const { return _data ? _health / _data->_pMaxHealth() : 0; }

float CharacterBase::_pMaxMoveSpeed() const { return _data ? _data->_pMoveSpeed() : 0; }
