/*
 * Declares an attack that changes only the start; turning, the check for a lost target and the
 * cleanup are inherited.
 */
#pragma once

#include "game/characters/zombies/BehaviourZombieAttack.h"

class ZombieStinker;

/// Bursts at once.
class BehaviourZombieAttackStinker : public BehaviourZombieAttack {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[BehaviourZombieAttackStinker] ";

    explicit BehaviourZombieAttackStinker(CharacterBase* owner);

    void OnStart() override;

private:
    const Ref<ZombieStinker> _stinker;
};
