/*
 * Gives the enumerators their names as text. Names are paired with values by position, counting
 * from 0 or from the number passed after the list. An enumerator added to the header therefore
 * needs its name at the same place here, or the names after it would belong to the wrong values.
 */
#include "game/characters/GameDefines.h"

#include "engine/core/Types.h"

namespace GameDefines {

void Describe(EnumBuilder<eDamageCause>& type) {
    type.Values({"PLAYER_WEAPON", "EXPLOSIVE", "ZOMBIE_ATTACK", "SELF_DETONATE"});
}

void Describe(EnumBuilder<eMissionType>& type) {
    type.Values({"RESCUE", "GATHER_RESOURCES", "RAID", "REACH_LOCATION", "KILL_SPAWNER_ZOMBIES"});
}

void Describe(EnumBuilder<eLocation>& type) { type.Values({"HOME_BASE", "WAREHOUSE"}); }

// Counting starts at -1, so NOT_SET is -1, ONE is 0 and THREE is 2.
void Describe(EnumBuilder<eZombiePhase>& type) { type.Values({"NOT_SET", "ONE", "TWO", "THREE"}, -1); }

void Describe(EnumBuilder<eZombieType>& type) { type.Values({"BASIC", "FAST", "TANK", "STINKER"}); }

void Describe(EnumBuilder<eDialogueStartAction>& type) {
    type.Values({"IMMEDIATELY", "PLAYER_INTERACTION", "GAME_EVENT"});
}

void Describe(EnumBuilder<eCharacterState>& type) {
    // The text is NULL, without the underscore that the enumerator carries in code.
    type.Values({"NULL", "PLAYER_FRONT_END", "PLAYER_MISSION", "PLAYER_HOME_BASE", "SURVIVOR_MISSION_WAITING_RESCUE",
                 "SURVIVOR_MISSION_ASSIST", "SURVIVOR_HOME_BASE_ROAM", "ZOMBIE_MOVE_TO_CLOSEST_PLAYER", "ZOMBIE_ATTACK",
                 "IDLE"},
                -1);
}

void Describe(EnumBuilder<eResourceType>& type) {
    type.Values({"NULL", "WOOD", "METAL", "MEDS", "FUEL", "FOOD", "NUM_TYPES"}, -1);
}

// UNDEFINED comes last in this enum, so the count starts at 0, unlike that of eCharacterType.
void Describe(EnumBuilder<eWeaponType>& type) { type.Values({"PISTOL", "NUM_TYPES", "UNDEFINED"}); }

void Describe(EnumBuilder<eItemType>& type) {
    type.Values({"NULL", "AMMO", "RESOURCE", "KEYCARD", "GRINDER", "HEALTH_PACK"}, -1);
}

void Describe(EnumBuilder<eCharacterType>& type) {
    // The rows follow the header's order exactly; two names swapped here would give two looks each
    // other's name.
    type.Values({"UNDEFINED",       "BIKER_MALE",    "BUSINESS_MALE",  "COOL_FEMALE",    "COOL_MALE",   "CRIMINAL_MALE",
                 "EASTERN_FEMALE",  "EMO_FEMALE",    "HAZMAT_MALE",    "HOMELESS_MALE",  "HUNTER_MALE", "ISLANDER_MALE",
                 "MECHANIC_FEMALE", "NERD_FEMALE",   "NUN_FEMALE",     "PATIENT_FEMALE", "PRESS_MALE",  "PUNK_FEMALE",
                 "SCOUT_FEMALE",    "SHERIFF_MALE",  "SOLDIER_FEMALE", "SOLDIER_MALE",   "TEEN_FEMALE", "TEEN_MALE",
                 "WAITRESS_FEMALE", "WANDERER_MALE", "NUM_TYPES"},
                -1);
}

void Describe(EnumBuilder<eHomeBaseAreaType>& type) {
    type.Values(
        {"MISSION_STATION", "WALLS", "SUPPLY_TENT", "BARRACKS", "BLACK_MARKET", "SUPPLIES", "POWER", "MEDICAL"});
}

void Describe(EnumBuilder<eMissionCateogry>& type) { type.Values({"RESOURCES", "STORY"}); }

}  // namespace GameDefines
