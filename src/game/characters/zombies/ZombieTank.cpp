/*
 * Gives the tank its own behaviours, a scream on leaving the pool and its own answer to hits.
 */
#include "game/characters/zombies/ZombieTank.h"

#include "game/characters/zombies/BehaviourZombieAttackTank.h"
#include "game/characters/zombies/BehaviourZombieDefaultTank.h"

void ZombieTank::InitialiseBehaviours() { SetBehaviours<BehaviourZombieAttackTank, BehaviourZombieDefaultTank>(); }

void ZombieTank::OnAllocatedFromPool() {
    Zombie::OnAllocatedFromPool();
    Scream();
}

void ZombieTank::TakeDamage(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker) {
    // Skips Zombie::TakeDamage, so damage and assists count but PushBack doesn't start.
    ReceiveHit(damage, hitPoint, cause, attacker);
}
