#pragma once

#include "game/characters/zombies/Zombie.h"

/// A bloated zombie whose one attack is to burst.
class ZombieStinker : public Zombie {
public:
    static void Describe(TypeBuilder<ZombieStinker>& type);

    void OnAllocatedFromPool() override;
    /// Hurts the target, however far away it is, and kills the stinker.
    void Detonate();

private:
    void OnCreate() override;
    void OnDeath(eDamageCause cause, CharacterBase* attacker) override;
    void InitialiseBehaviours() override;
    void DoDeathFx() override;

    void ShowBurst(bool hasBurst);

    Ref<SceneObject> _detonatePfx;
};
