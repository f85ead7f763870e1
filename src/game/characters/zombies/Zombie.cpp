/*
 * Takes a pooled zombie through its lives. Agent settings and behaviours are set up once per
 * instance, while each allocation resets health, flags and timers and raises the zombie out of the
 * ground. Each frame then feeds the movement values and, after death, times the corpse until it
 * sinks and goes back to the pool. The return clears the target, the behaviour and the spawner, so
 * none of them carries over into the next life.
 */
#include "game/characters/zombies/Zombie.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/ListExtensions.h"
#include "game/Effects.h"
#include "game/characters/CharacterAlive.h"
#include "game/characters/rig/RagdollManager.h"
#include "game/characters/zombies/BehaviourZombieAttack.h"
#include "game/characters/zombies/BehaviourZombieDefault.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/CharacterData.h"
#include "game/missions/MissionController.h"

namespace {

constexpr float kStoppingMargin = 0.25f;
constexpr size_t kAssistersAtHand = 4;
constexpr float kRiseDepth = 3;
constexpr float kRiseSeconds = 0.5f;
constexpr float kSinkDepth = 2;
constexpr float kSinkSeconds = 10;

bool AreEyesRed() {
    return MissionController::_pIsMissionActive() && MissionController::GetZombiePhase() == eZombiePhase::TWO;
}

}  // namespace

void Zombie::Describe(TypeBuilder<Zombie>& type) {
    type.Base<CharacterBase>()
        .Field("_zombieType", &Zombie::_zombieType)
        .Field("_agent", &Zombie::_agent)
        .Field("_collider", &Zombie::_collider)
        .Field("_redEyes", &Zombie::_redEyes)
        .Field("_fireFx", &Zombie::_fireFx);
}

void Zombie::SetTargetCharacter(CharacterAlive* character) { _targetCharacter = character; }

void Zombie::_pSpawner(ZombieSpawner* value) { _spawner = value; }

void Zombie::OnCreate() {
    CharacterBase::OnCreate();
    if (_redEyes) _redEyes->SetActive(false);
    if (_fireFx) _fireFx->SetActive(false);
}

void Zombie::InitialiseBehaviours() { SetBehaviours<BehaviourZombieAttack, BehaviourZombieDefault>(); }

void Zombie::OnInstantiated(PrefabPool* pool) {
    _prefabPool = pool;
    // Made here, with the pool, rather than in the fight of the first hit: the player and a full team.
    _killAssisters.reserve(kAssistersAtHand);
    if (_data && _agent) {
        _agent->SetEnabled(true);
        _agent->SetSpeed(_data->_pMoveSpeed());
        _agent->SetAngularSpeed(_data->_pTurnSpeed());
        _agent->SetStoppingDistance(_data->_pAttackRange() + kStoppingMargin);
    }
    InitialiseBehaviours();
}

void Zombie::OnAllocatedFromPool() {
    _isSpawning = true;
    _returnToPoolTimer = 0;
    if (_fireFx) _fireFx->SetActive(false);
    if (_ragdollManager) _ragdollManager->DisableRagdoll();
    if (_collider) _collider->SetEnabled(true);
    // The agent stays off during the rise, which moves the object by tween; the callback in
    // `RiseFromGround` turns it on again.
    SetAgentEnabled(false);

    Effects::TakeFromPool(ObjectPool::ePoolType::ZOMBIE_SPAWN_PFX, _pPosition() + Vector3::Up());
    Extensions::AddExclusive(_allZombies, this);
    if (_data) _health = _data->_pMaxHealth();
    _killAssisters.clear();
    _isTakingDamage = false;
    _isTargeted = false;

    // Must come before the rise, which takes the current position as the surface to end on.
    TeleportToValidPositionOnNavMesh(false);
    RiseFromGround();
    if (_redEyes) _redEyes->SetActive(AreEyesRed());
}

void Zombie::RiseFromGround() {
    Tweens::Kill(&Object());
    Object().SetLocalScale(Vector3::One());
    _riseSurface = _pPosition();
    // From a surface at y = 0 the zombie starts at y = -3 and climbs for half a second.
    Object().SetPosition(_riseSurface + Vector3::Down() * kRiseDepth);
    Tweens::Move(&Object(), _riseSurface, kRiseSeconds).SetEase(TweenEase::Linear).OnKill([this] {
        // Set outright, so that a rise killed midway still ends on the surface.
        Object().SetPosition(_riseSurface);
        _isSpawning = false;
        SetAgentEnabled(true);
        // The last life may have ended in mid-attack.
        SetAgentInControl(true);
    });
}

void Zombie::OnFrame() {
    CharacterBase::OnFrame();
    UpdateMovementValues();
    if (!MissionController::_pIsMissionSceneLoaded()) return;

    // Comes after `UpdateMovementValues`, which would otherwise overwrite the zeros in the same
    // frame.
    if (MissionController::_pIsMissionComplete()) {
        _pMoveMag(0);
        _pMoveSpeed(0);
        SetAgentEnabled(false);
    }
    if (_pIsDead()) UpdateCorpse();
}

void Zombie::UpdateMovementValues() {
    const Vector3 velocity = _agent ? _agent->DesiredVelocity() : Vector3::Zero();
    _pDirVelocity(Object().InverseTransformDirection(velocity.Normalized()).Normalized());
    // A normalised direction has length 1, so this tells whether the zombie is moving, and the
    // speed is passed on separately below.
    _pMoveMag(_pDirVelocity().Length());
    // The lunge and the charge set a speed of their own, which the agent's velocity must not
    // replace.
    if (_pCurrentBehaviourType() != eBehaviourType::ZOMBIE_ATTACK) _pMoveSpeed(velocity.Length());
}

void Zombie::UpdateCorpse() {
    _returnToPoolTimer += Time::Delta();
    // The timer stays past its limit while the corpse sinks, so the tween check keeps `Sink` from
    // starting again every frame.
    if (_returnToPoolTimer >= RETURN_TO_POOL_TIME && !Tweens::IsTweening(&Object())) Sink();
}

void Zombie::Sink() {
    if (_ragdollManager) _ragdollManager->DisableColliders();
    // Two units in ten seconds: a corpse that starts sinking after 5 seconds returns to the pool
    // about 15 seconds after death.
    Tweens::MoveY(&Object(), _pPosition().y - kSinkDepth, kSinkSeconds).OnComplete([this] { ReturnToPool(); });
}

void Zombie::ReturnToPool() {
    if (_prefabPool) _prefabPool->ReturnToPool(&Object());
}

void Zombie::OnReturnToPool() {
    std::erase(_allZombies, this);
    Tweens::Kill(&Object());
    _targetCharacter = nullptr;
    _currentBehaviour = nullptr;
    _isSpawning = false;
    StopLoopingVoiceAudio();
    // The field is emptied before the call, so the spawner hears of each life's return only once.
    if (ZombieSpawner* spawner = std::exchange(_spawner, nullptr)) spawner->OnZombieReturned(this);
}
