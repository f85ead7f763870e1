/*
 * Extends the chase with a sideways jump when the zombie is marked as targeted. The inherited
 * update calls `UpdateMove`, which chases first and then considers the jump. While a tween carries
 * the zombie, its agent is disabled; the tween's end re-enables it.
 */
#include "game/characters/zombies/BehaviourZombieDefaultFast.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/tween/Tweens.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/zombies/Zombie.h"

namespace {

constexpr float kJumpHeight = 0.75f;
constexpr float kLandingTolerance = 1;

}  // namespace

void BehaviourZombieDefaultFast::OnUpdate() {
    BehaviourZombieDefault::OnUpdate();
    if (_nextJumpTimer > 0) _nextJumpTimer -= Time::Delta();
}

void BehaviourZombieDefaultFast::UpdateMove() {
    BehaviourZombieDefault::UpdateMove();
    if (!WantsToJump()) return;

    _jumpToPos = ChooseLanding();
    NavMesh::CalculatePath(_zombie->_pPosition(), _jumpToPos, NavMesh::kAllAreas, _path);
    if (_path.IsComplete()) Jump();
    // The cooldown starts and the mark is cleared even when no complete path allowed a jump, so
    // one shot prompts one attempt.
    _nextJumpTimer = JUMP_INTERVAL;
    _zombie->_pIsTargeted(false);
}

/// Not once the move has ended in a lunge: the jump would kill the tween that ends the attack.
bool BehaviourZombieDefaultFast::WantsToJump() {
    return _zombie->_pIsTargeted() && _nextJumpTimer <= 0 && _zombie->_pCurrentBehaviourType() == _pType() &&
           _pPlayer();
}

Vector3 BehaviourZombieDefaultFast::ChooseLanding() const {
    const Vector3 position = _zombie->_pPosition();
    const Vector3 leap = _zombie->Object().Right() * (Random::Value() > 0.5f ? MAX_JUMP_DIST : -MAX_JUMP_DIST);
    // A zombie at x = 0 whose right is +x may aim for x = 2 and take a mesh point within 1 unit of
    // it. Failing that it tries x = -2, and failing both it keeps its own position.
    if (const auto landing = NavMesh::NearestPoint(position + leap, kLandingTolerance)) return *landing;
    return NavMesh::NearestPoint(position - leap, kLandingTolerance).value_or(position);
}

void BehaviourZombieDefaultFast::Jump() {
    _zombie->SetAgentEnabled(false);
    if (Animator* animator = _zombie->_pAnimator()) animator->SetTrigger(GlobalDefines::ANIM_JUMP_t);
    Tweens::Kill(&_zombie->Object());
    // The callback hangs on the kill, so a jump cut short also gives the agent back.
    Tweens::Jump(&_zombie->Object(), _jumpToPos, kJumpHeight, 1, JUMP_DURATION)
        .SetEase(TweenEase::Linear)
        .SetOwner(_zombie)
        .OnKill([this] { CompleteJump(); });
}

void BehaviourZombieDefaultFast::CompleteJump() {
    _zombie->SetAgentEnabled(true);
    _zombie->PlaceAgentAtObject();
}
