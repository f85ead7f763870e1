/*
 * Registers the components and data of the character side in four groups: characters and their
 * look, weapons, zombies with their spawner, and the rig together with the explosive projectile.
 */
#include "game/characters/CharacterTypes.h"

#include "engine/core/Types.h"
#include "game/characters/CharacterHomeBase.h"
#include "game/characters/CharacterSkinManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/projectiles/ExplosiveProjectile.h"
#include "game/characters/rig/AnimationEvents.h"
#include "game/characters/rig/AnimatorManagerAlive.h"
#include "game/characters/rig/AnimatorManagerZombie.h"
#include "game/characters/rig/RagdollManager.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/weapons/Bullet.h"
#include "game/characters/weapons/Pistol.h"
#include "game/characters/weapons/WeaponData.h"
#include "game/characters/weapons/WeaponRange.h"
#include "game/characters/zombies/ZombieFast.h"
#include "game/characters/zombies/ZombiePreCannedAnims.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/characters/zombies/ZombieStinker.h"
#include "game/characters/zombies/ZombieTank.h"

void RegisterCharacterTypes() {
    // CharacterBase is not listed; its fields reach CharacterAlive through Base in that class's
    // Describe.
    Types::Register<Player, Survivor, CharacterAlive, CharacterHomeBase, CharacterSkinManager>();
    // WeaponBase is not listed either, although it is the type by which CharacterAlive searches
    // for its weapons.
    Types::Register<Pistol, WeaponData, WeaponRange, Bullet>();
    Types::Register<Zombie, ZombieFast, ZombieStinker, ZombieTank, ZombieSpawner, ZombiePreCannedAnims>();
    Types::Register<RagdollManager, AnimatorManagerAlive, AnimatorManagerZombie, AnimationEvents,
                    ExplosiveProjectile>();
}
