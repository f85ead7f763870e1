/*
 * Runs along a path computed once at the start, strikes at its end, and returns to the default
 * behaviour a second later. A routine drives these steps while `OnUpdate` merely turns the zombie,
 * so losing the target midway does not end the charge.
 */
#include "game/characters/zombies/BehaviourZombieAttackTank.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/tween/Tweens.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/zombies/Zombie.h"

namespace {

constexpr float kChargeSpeed = 8;
constexpr float kAnimatedSpeed = 4;
constexpr float kStrikeSeconds = 1;
constexpr float kTurnRate = 8;

}  // namespace

void BehaviourZombieAttackTank::OnStart() {
    if (Animator* animator = _zombie->_pAnimator()) animator->SetBool(GlobalDefines::ANIM_IS_TANK_b, true);
    _zombie->SetAgentInControl(false);
    const CharacterBase* target = _zombie->_pTargetCharacter();
    if (!target) return;

    if (NavMesh::CalculatePath(_zombie->_pPosition(), target->_pPosition(), NavMesh::kAllAreas, _chargePath)) {
        _charge = _zombie->StartRoutine(Charge());
    } else {
        Finish();
    }
}

Routine BehaviourZombieAttackTank::Charge() {
    const Tween run = Tweens::FollowPath(&_zombie->Object(), _chargePath.corners, kChargeSpeed);
    // The loop resumes once a frame and sets the speed anew until the run's tween is no longer
    // active.
    while (run.IsActive()) {
        _zombie->_pMoveSpeed(kAnimatedSpeed);
        co_await NextFrame();
    }
    // The zombie may have died during the run, and a corpse must not strike.
    if (_zombie->_pIsDead()) co_return;

    Strike();
    co_await WaitSeconds(kStrikeSeconds);
    Finish();
}

void BehaviourZombieAttackTank::OnUpdate() {
    if (const CharacterBase* target = _zombie->_pTargetCharacter()) Face(*target, kTurnRate);
}

/// A touch starts the attack anew, and the charge that it cuts short must not end the new one.
void BehaviourZombieAttackTank::OnFinish() {
    _charge.Stop();
    BehaviourZombieAttack::OnFinish();
}
