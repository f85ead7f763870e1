/*
 * Makes a zombie that attacks by dying. Detonate swaps the body for the burst effect, hurts the
 * target and then deals the stinker a huge hit, so that its death takes the same path as any
 * other. Because the object is reused, OnAllocatedFromPool brings the body back and clears the
 * animator's death flag.
 */
#include "game/characters/zombies/ZombieStinker.h"

#include "engine/animation/Animator.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/zombies/BehaviourZombieAttackStinker.h"
#include "game/characters/zombies/BehaviourZombieDefault.h"

namespace {

constexpr float kSelfDamage = 9999;

}  // namespace

void ZombieStinker::Describe(TypeBuilder<ZombieStinker>& type) {
    type.Base<Zombie>().Field("_detonatePfx", &ZombieStinker::_detonatePfx);
}

void ZombieStinker::OnCreate() {
    Zombie::OnCreate();
    if (_detonatePfx) _detonatePfx->SetActive(false);
}

void ZombieStinker::InitialiseBehaviours() { SetBehaviours<BehaviourZombieAttackStinker, BehaviourZombieDefault>(); }

void ZombieStinker::OnAllocatedFromPool() {
    Zombie::OnAllocatedFromPool();
    ShowBurst(false);
    if (_animator) _animator->SetBool(GlobalDefines::ANIM_IS_DEAD_b, false);
}

void ZombieStinker::Detonate() {
    ShowBurst(true);
    // Has to come before the hit on itself, as Zombie::OnDeath clears the target.
    HurtTarget();
    TakeDamage(kSelfDamage, _pPosition(), eDamageCause::SELF_DETONATE, nullptr);
}

void ZombieStinker::ShowBurst(bool hasBurst) {
    if (_detonatePfx) _detonatePfx->SetActive(hasBurst);
    if (_characterVisual) _characterVisual->SetActive(!hasBurst);
}

void ZombieStinker::OnDeath(eDamageCause cause, CharacterBase* attacker) {
    Zombie::OnDeath(cause, attacker);
    if (_animator) _animator->SetBool(GlobalDefines::ANIM_IS_DEAD_b, true);
}

void ZombieStinker::DoDeathFx() { Effects::TakeFromPool(ObjectPool::ePoolType::MEAT_EXPLOSION_GREEN, _pPosition()); }
