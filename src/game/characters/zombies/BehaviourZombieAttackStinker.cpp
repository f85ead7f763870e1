/*
 * Replaces the lunge with a sound and an immediate detonation, after taking control from the
 * agent; no tween or attack flag is started.
 */
#include "game/characters/zombies/BehaviourZombieAttackStinker.h"

#include "game/characters/GlobalDefines.h"
#include "game/characters/zombies/ZombieStinker.h"

BehaviourZombieAttackStinker::BehaviourZombieAttackStinker(CharacterBase* owner)
    : BehaviourZombieAttack(owner), _stinker(dynamic_cast<ZombieStinker*>(owner)) {}

void BehaviourZombieAttackStinker::OnStart() {
    _stinker->PlaySound(GlobalDefines::AUDIO_GROUP_ZOMBIE_ATTACK);
    _stinker->SetAgentInControl(false);
    _stinker->Detonate();
}
