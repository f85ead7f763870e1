/*
 * Carries a zombie through a fight, from the blows it deals to the hits it takes and its death. A
 * hit goes through ReceiveHit, which turns the dead away, and then starts PushBack, which halts
 * the agent while the object slides. OnDeath drops the body first, then tells the spawner, gives
 * out XP and clears the state of the fight before it raises the death event.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/ListExtensions.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/rig/RagdollManager.h"
#include "game/characters/zombies/Zombie.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/CharacterData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/slots/ZombieXpText.h"
#include "game/missions/MissionSceneManager.h"

namespace {

constexpr float kHitReach = 2;
constexpr float kFallLift = 75;
constexpr float kBlastLift = 200;
constexpr float kFallThrowBack = 100;

}  // namespace

void Zombie::OnAttack() {
    // A target exactly 2 units away is still hit, while one that has got 2.5 units away takes
    // nothing.
    if (_targetCharacter && Vector3::Distance(_pPosition(), _targetCharacter->_pPosition()) <= kHitReach) HurtTarget();
}

void Zombie::HurtTarget() {
    CharacterBase* target = _targetCharacter;
    if (target) target->TakeDamage(_pDamage(), target->_pPosition(), eDamageCause::ZOMBIE_ATTACK, nullptr);
}

void Zombie::TakeDamage(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker) {
    if (ReceiveHit(damage, hitPoint, cause, attacker)) StartRoutine(PushBack(attacker));
}

bool Zombie::ReceiveHit(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker) {
    // The false result also keeps TakeDamage from starting another PushBack on a corpse.
    if (_pIsDead()) return false;
    CharacterBase::TakeDamage(damage, hitPoint, cause, attacker);
    Effects::TakeFromPool(ObjectPool::ePoolType::ZOMBIE_IMPACT, hitPoint);
    PlayHitSound();
    if (attacker) Extensions::AddExclusive(_killAssisters, attacker);
    _isTargeted = false;
    return true;
}

/// A corpse's agent stays off, so the routine of a killing hit waits until the return to the pool ends it.
Routine Zombie::PushBack(Ref<CharacterBase> attacker) {
    _isTakingDamage = true;
    co_await _waitUntilAgentIsOnNavMesh;
    SetAgentStopped(true);
    // An object that is already being tweened is left to it, so a second hit during a slide adds
    // no second slide.
    if (!Tweens::IsTweening(&Object())) {
        SlideAwayFrom(attacker);
        co_await _pushbackStepDelay;
    }
    // The slide moved the object and not the agent, so the agent is brought to the new place
    // before it may walk again.
    PlaceAgentAtObject();
    if (!_pIsDead()) SetAgentStopped(false);
    _isTakingDamage = false;
}

void Zombie::SlideAwayFrom(const CharacterBase* attacker) {
    const Vector3 away = attacker ? (_pPosition() - attacker->_pPosition()).Normalized() : Vector3::Zero();
    // With the attacker at (0, 0, 0), the zombie at (3, 0, 4) and a multiplier of 1, the goal is
    // (3.6, 0, 4.8). Without an attacker the goal is the zombie's own position.
    const Vector3 goal = _pPosition() + away * _data->_pHitPuchbackMultiplier();
    NavMesh::CalculatePath(_pPosition(), goal, NavMesh::kAllAreas, _pushBackCheckPath);
    // A goal that the mesh cannot reach leaves the zombie where it stands.
    if (_pushBackCheckPath.IsComplete()) Tweens::Move(&Object(), goal, TAKE_DAMAGE_PUSH_BACK_DURATION);
}

void Zombie::OnDeath(eDamageCause cause, CharacterBase* attacker) {
    Fall(cause);
    if (_spawner) _spawner->OnZombieDeath(this);

    const bool isPlayerKill = dynamic_cast<Player*>(attacker) != nullptr;
    // Has to come before _killAssisters is cleared, as an assist is looked up in that list.
    ShowXp(AwardXp(isPlayerKill));
    if (cause == eDamageCause::EXPLOSIVE && _fireFx) _fireFx->SetActive(true);

    _isTargeted = false;
    _targetCharacter = nullptr;
    _killAssisters.clear();
    _OnDeath.Raise();
    MissionController::OnZombieKilled(this, isPlayerKill);
    DoDeathFx();
}

/// The tweens go first, as the end of a rise or of a jump switches the agent on.
void Zombie::Fall(eDamageCause cause) {
    Tweens::Kill(&Object());
    if (_animator) _animator->SetFloat(GlobalDefines::ANIM_MOVE_MAGNITUDE_f, 0);
    const float lift = cause == eDamageCause::EXPLOSIVE ? kBlastLift : kFallLift;
    // For a zombie facing (0, 0, 1), a blast gives (0, 200, -100) and any other death (0, 75,
    // -100).
    if (_ragdollManager) _ragdollManager->EnableRagdoll(Vector3::Up() * lift - Object().Forward() * kFallThrowBack);
    if (_collider) _collider->SetEnabled(false);
    SetAgentEnabled(false);
}

int Zombie::AwardXp(bool isPlayerKill) const {
    if (isPlayerKill) return PlayerSession::AddPlayerXpFromZombieKill(_zombieType);
    const Ref<CharacterBase> player = MissionSceneManager::CurrentPlayer();
    const bool hasPlayerAssisted = player && CollectionExtensions::Contains(_killAssisters, player);
    return hasPlayerAssisted ? PlayerSession::AddPlayerXpFromZombieKillAssist(_zombieType) : 0;
}

void Zombie::ShowXp(int xp) const {
    if (xp < 1) return;
    const SceneObject* popup = Effects::TakeFromPool(ObjectPool::ePoolType::ZOMBIE_XP, _pPosition() + Vector3::Up());
    if (auto* text = popup ? popup->GetComponent<ZombieXpText>() : nullptr) text->Configure(xp);
}

void Zombie::DoDeathFx() { Effects::TakeFromPool(ObjectPool::ePoolType::MEAT_EXPLOSION, _pPosition()); }
