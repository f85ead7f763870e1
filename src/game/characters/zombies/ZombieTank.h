#pragma once

#include "game/characters/zombies/Zombie.h"

/// A brute that screams and then charges. No hit stops it or pushes it back.
class ZombieTank : public Zombie {
public:
    void OnAllocatedFromPool() override;
    void TakeDamage(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker) override;

private:
    void InitialiseBehaviours() override;
};
