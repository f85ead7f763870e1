/*
 * Pairs the plain attack behaviour with a default behaviour made for the fast zombie.
 */
#include "game/characters/zombies/ZombieFast.h"

#include "game/characters/zombies/BehaviourZombieAttack.h"
#include "game/characters/zombies/BehaviourZombieDefaultFast.h"

void ZombieFast::InitialiseBehaviours() { SetBehaviours<BehaviourZombieAttack, BehaviourZombieDefaultFast>(); }
