/*
 * Moves the tank through a short sequence: walk until the target is within 8 units, stop and
 * scream for two seconds, then attack. The inherited update calls `UpdateMove` each frame, but
 * only the walking state steers the agent. Finishing stops the routine and clears the state, and
 * the next start begins with walking again.
 */
#include "game/characters/zombies/BehaviourZombieDefaultTank.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/player/Player.h"
#include "game/characters/zombies/Zombie.h"

namespace {

constexpr float kScreamSeconds = 2;

}  // namespace

void BehaviourZombieDefaultTank::OnStart() {
    BehaviourZombieDefault::OnStart();
    SwitchState(eState::MOVE_TO_CHARGE_FROM_POS);
}

/// A touch starts the attack early, and the scream must not start another.
void BehaviourZombieDefaultTank::OnFinish() {
    _scream.Stop();
    _state = eState::NULL_;
}

void BehaviourZombieDefaultTank::SwitchState(eState state) {
    _state = state;
    if (state == eState::MOVE_TO_CHARGE_FROM_POS) {
        _zombie->SetAgentStopped(false);
        if (Animator* animator = _zombie->_pAnimator()) animator->Object().SetLocalPose({}, Quaternion::Identity());
    } else if (state == eState::CHARGE_BEGIN) {
        _zombie->StopLoopingVoiceAudio();
        _scream = _zombie->StartRoutine(ScreamThenAttack());
    }
}

Routine BehaviourZombieDefaultTank::ScreamThenAttack() {
    _zombie->SetAgentStopped(true);
    _zombie->Scream();
    co_await WaitSeconds(kScreamSeconds);
    // The zombie may have died during the wait.
    if (!_zombie->_pIsDead()) _zombie->StartBehaviour(eBehaviourType::ZOMBIE_ATTACK);
}

void BehaviourZombieDefaultTank::UpdateMove() {
    const CharacterBase* target = _zombie->_pTargetCharacter();
    if (!target || target->_pIsDead()) {
        // When `UpdateFindTarget` has just dropped the target, this fills the gap with the player
        // in the same frame, before the nearest character is sought again.
        _zombie->SetTargetCharacter(_pPlayer());
        target = _zombie->_pTargetCharacter();
    }
    if (_state != eState::MOVE_TO_CHARGE_FROM_POS || !PrepareToWalk()) return;
    if (target && MoveTowards(*target, CHARGE_FROM_DIST)) SwitchState(eState::CHARGE_BEGIN);
}

bool BehaviourZombieDefaultTank::MoveTowards(const CharacterBase& target, float stopDistance) {
    _zombie->SetAgentStopped(false);
    // The straight-line distance counts first, so a target 7 units away is close enough even if
    // the path to it is longer.
    if (Vector3::Distance(_zombie->_pPosition(), target._pPosition()) <= stopDistance) return true;
    NavMeshAgent& agent = *_zombie->_pAgent();
    agent.SetDestination(target._pPosition());
    return !agent.IsPathPending() && agent.IsWithin(stopDistance);
}
