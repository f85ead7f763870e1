/*
 * Carries out a zombie's ordinary attack: a sound and an animator flag, then a tween to the
 * target's position and back, whose completion returns the zombie to its default behaviour. A
 * target that is missing at the start, too far away, or lost later ends the attack early by the
 * same route. `OnFinish` stops the tweens, clears the flag and puts a living zombie back on the
 * navigation mesh.
 */
#include "game/characters/zombies/BehaviourZombieAttack.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/zombies/Zombie.h"

namespace {

constexpr float kLungeSeconds = 0.5f;
constexpr float kRetreatSeconds = 0.75f;
constexpr float kAnimatedSpeed = 3;
constexpr float kTurnRate = 5;

}  // namespace

BehaviourZombieAttack::BehaviourZombieAttack(CharacterBase* owner)
    : BehaviourBase(owner), _zombie(dynamic_cast<Zombie*>(owner)) {}

void BehaviourZombieAttack::OnStart() {
    Strike();
    // The tween is to move the object from here on, so the agent must give up control of it first.
    _zombie->SetAgentInControl(false);
    const CharacterBase* target = _zombie->_pTargetCharacter();
    if (target && Vector3::Distance(_zombie->_pPosition(), target->_pPosition()) <= kMaxLungeDistance) {
        Lunge(target->_pPosition());
    } else {
        Finish();
    }
}

void BehaviourZombieAttack::Strike() {
    _zombie->PlaySound(GlobalDefines::AUDIO_GROUP_ZOMBIE_ATTACK);
    SetAttackingFlag(true);
}

void BehaviourZombieAttack::Lunge(Vector3 point) {
    SceneObject* body = &_zombie->Object();
    // Both end points are fixed while the sequence is built. The second move leads back to where
    // the body stands now, and the whole takes 0.5 + 0.75 = 1.25 seconds.
    _attackSequence = Tweens::Sequence()
                          .Append(Tweens::Move(body, point, kLungeSeconds))
                          .Append(Tweens::Move(body, body->Position(), kRetreatSeconds))
                          .SetOwner(_zombie)
                          .OnComplete([this] { Finish(); });
}

void BehaviourZombieAttack::OnUpdate() {
    // `Zombie::UpdateMovementValues` leaves the speed alone during an attack, so the value is
    // supplied here.
    _zombie->_pMoveSpeed(kAnimatedSpeed);
    if (const CharacterBase* target = _zombie->_pTargetCharacter()) {
        Face(*target, kTurnRate);
    } else {
        Finish();
    }
}

/// On the level: an attack ends on the target's very spot, where the least difference in height would tip it over.
void BehaviourZombieAttack::Face(const CharacterBase& target, float rate) {
    const Vector3 point = target._pPosition();
    _zombie->TurnTowards({point.x, _zombie->_pPosition().y, point.z}, rate);
}

void BehaviourZombieAttack::OnFinish() {
    Tweens::Kill(&_zombie->Object());
    _attackSequence.Kill();
    SetAttackingFlag(false);
    // Moving a corpse's object would drag its ragdoll along.
    if (!_zombie->_pIsDead()) _zombie->TeleportToValidPositionOnNavMesh(false);
}

void BehaviourZombieAttack::Finish() { _zombie->StartBehaviour(eBehaviourType::ZOMBIE_DEFAULT); }

void BehaviourZombieAttack::SetAttackingFlag(bool isAttacking) {
    if (Animator* animator = _zombie->_pAnimator()) animator->SetBool(GlobalDefines::ANIM_IS_ATTACKING_b, isAttacking);
}
