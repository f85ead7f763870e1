/*
 * Drives the chase: each frame, a living zombie that has finished rising picks a target, steers
 * its agent there and checks whether it should leave the scene. The target is updated before the
 * move, so a newly found one is followed in the same frame. Arrival hands over to the attack
 * behaviour. Starting this behaviour again, as after an attack, resets the lifetime and the record
 * of having been near the player.
 */
#include "game/characters/zombies/BehaviourZombieDefault.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/zombies/BehaviourZombieAttack.h"
#include "game/characters/zombies/Zombie.h"

namespace {

constexpr float kAttackMargin = 0.5f;
constexpr float kDespawnCheckInterval = 0.5f;

// Returns null when nobody is alive. At equal distances the character that comes first in the list
// wins.
CharacterAlive* NearestLivingCharacter(Vector3 position) {
    CharacterAlive* nearest = nullptr;
    float nearestDistance = Math::kInfinity;
    for (CharacterAlive* character : CharacterAlive::_pAllAlive()) {
        if (!character || character->_pIsDead()) continue;
        const float distance = Vector3::Distance(position, character->_pPosition());
        if (distance >= nearestDistance) continue;
        nearest = character;
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace

BehaviourZombieDefault::BehaviourZombieDefault(CharacterBase* owner)
    : BehaviourBase(owner), _zombie(dynamic_cast<Zombie*>(owner)) {
    // The subscription lasts as long as this object, and the destructor must remove it so that the
    // event keeps no dangling subscriber.
    if (_zombie) _zombie->_OnDeath.Subscribe(this, &BehaviourZombieDefault::OnDeath);
}

BehaviourZombieDefault::~BehaviourZombieDefault() {
    if (_zombie) _zombie->_OnDeath.Unsubscribe(this);
}

Player* BehaviourZombieDefault::_pPlayer() {
    // The scene is searched only while no player is held; a failed search is repeated on the next
    // call.
    if (!_player) _player = Scenes::FindComponent<Player>();
    return _player;
}

void BehaviourZombieDefault::OnStart() {
    if (Animator* animator = _zombie->_pAnimator()) animator->SetBool(GlobalDefines::ANIM_IS_ATTACKING_b, false);
    _zombie->PlaceAgentAtObject();
    _lifeTimer = 0;
    _hasSeenPlayer = false;
    _zombie->StartLoopingVoiceAudio();
}

void BehaviourZombieDefault::OnUpdate() {
    if (_zombie->_pIsDead() || _zombie->_pIsSpawning()) return;
    UpdateFindTarget();
    UpdateMove();
    UpdateLifeAndOutOfRange();
}

void BehaviourZombieDefault::OnDeath() {
    _zombie->SetTargetCharacter(nullptr);
    _zombie->StopLoopingVoiceAudio();
}

/// A dropped target is replaced only in the next frame, which is the gap in which a tank locks on to the player.
void BehaviourZombieDefault::UpdateFindTarget() {
    if (!IsAgentEnabled()) return;
    if (const CharacterBase* target = _zombie->_pTargetCharacter()) {
        _trackTargetTimer += Time::Delta();
        // A target is held for about two seconds, then dropped so that a nearer character can be
        // chosen.
        if (_trackTargetTimer >= UPDATE_TARGET_TIME || target->_pIsDead()) _zombie->SetTargetCharacter(nullptr);
        return;
    }
    _zombie->SetTargetCharacter(NearestLivingCharacter(_zombie->_pPosition()));
    _trackTargetTimer = 0;
    _zombie->StopLoopingVoiceAudio();
}

void BehaviourZombieDefault::UpdateMove() {
    const CharacterBase* target = _zombie->_pTargetCharacter();
    if (!target || !PrepareToWalk()) return;
    _zombie->_pAgent()->SetDestination(target->_pPosition());
    if (!HasReached(*target)) return;
    _zombie->StopLoopingVoiceAudio();
    _zombie->StartBehaviour(eBehaviourType::ZOMBIE_ATTACK);
}

bool BehaviourZombieDefault::PrepareToWalk() {
    // A running tween, such as the fast zombie's jump, is already moving the object, so steering
    // waits for it.
    if (!IsAgentEnabled() || Tweens::IsTweening(&_zombie->Object())) return false;
    if (_zombie->IsAgentOnNavMesh()) return true;
    _zombie->TeleportToValidPositionOnNavMesh(true);
    return false;
}

/// A path that a shut door cuts short ends too, but that is no reason to attack someone who is far beyond it.
bool BehaviourZombieDefault::HasReached(const CharacterBase& target) const {
    const NavMeshAgent& agent = *_zombie->_pAgent();
    // With an attack range of 1, `Zombie::OnInstantiated` sets a stopping distance of 1.25, and
    // the threshold here becomes 1.75. The margin lets an agent that halts slightly early still
    // attack.
    if (agent.IsPathPending() || !agent.IsWithin(agent.StoppingDistance() + kAttackMargin)) return false;
    return agent.CurrentPathStatus() == PathStatus::Complete ||
           Vector3::Distance(_zombie->_pPosition(), target._pPosition()) <= BehaviourZombieAttack::kMaxLungeDistance;
}

bool BehaviourZombieDefault::IsAgentEnabled() const { return _zombie->_pAgent() && _zombie->_pAgent()->IsEnabled(); }

void BehaviourZombieDefault::UpdateLifeAndOutOfRange() {
    _lifeTimer += Time::Delta();
    const Player* player = _pPlayer();
    if (!player) return;

    // Both limits are squared, which spares a square root: 50 is about 7.1 units and 1000 about
    // 31.6.
    const float distanceSquared = (player->_pPosition() - _zombie->_pPosition()).LengthSquared();
    if (distanceSquared < SIGHT_RANGE_DIST_SQRD) _hasSeenPlayer = true;
    if (Time::Now() <= _nextDespawnCheckTime || distanceSquared <= OUT_OF_RANGE_DIST_SQRD) return;
    // A zombie that has never been near the player gets 20 seconds before it can be removed; one
    // that has can go as soon as it is out of range.
    if (_lifeTimer <= LIFE_TIME && !_hasSeenPlayer) return;

    // Limits the path calculation below to about two a second for each zombie.
    _nextDespawnCheckTime = Time::Now() + kDespawnCheckInterval;
    NavMesh::CalculatePath(player->_pPosition(), _zombie->_pPosition(), NavMesh::kAllAreas, _path);
    if (_path.IsComplete()) _zombie->ReturnToPool();
}
