/*
 * Declares the enums that the game's code shares, each with a Describe overload that supplies its
 * names as text. The enums live in GameDefines, and the using lines at the end let other code
 * write them without that prefix. Where an enum has a value for "none" at -1, its real values
 * still start at 0.
 */
#pragma once

// A declaration is enough for the references below, which spares users of this header the type
// system's own header.
template <class E>
class EnumBuilder;

/// Saved records hold these as numbers, so an enumerator never changes its value.
namespace GameDefines {

// TakeDamage passes the cause on to OnDeath, where a subclass can tell one kind of kill from
// another.
enum class eDamageCause { PLAYER_WEAPON, EXPLOSIVE, ZOMBIE_ATTACK, SELF_DETONATE };

/// The kind of an objective. Nothing completes a RAID.
enum class eMissionType { RESCUE, GATHER_RESOURCES, RAID, REACH_LOCATION, KILL_SPAWNER_ZOMBIES };

enum class eLocation { HOME_BASE, WAREHOUSE };

/// NOT_SET stands for "in any phase" or "no change".
enum class eZombiePhase { NOT_SET = -1, ONE, TWO, THREE };

enum class eZombieType { BASIC, FAST, TANK, STINKER };

enum class eDialogueStartAction { IMMEDIATELY, PLAYER_INTERACTION, GAME_EVENT };

// Separate from eBehaviourType, which is what CharacterBase uses to choose a behaviour.
enum class eCharacterState {
    // The underscore is needed because NULL is a standard macro.
    NULL_ = -1,
    PLAYER_FRONT_END,
    PLAYER_MISSION,
    PLAYER_HOME_BASE,
    SURVIVOR_MISSION_WAITING_RESCUE,
    SURVIVOR_MISSION_ASSIST,
    SURVIVOR_HOME_BASE_ROAM,
    ZOMBIE_MOVE_TO_CLOSEST_PLAYER,
    ZOMBIE_ATTACK,
    IDLE
};

// NUM_TYPES is 5, the number of real resources, since NULL_ lies below 0.
enum class eResourceType { NULL_ = -1, WOOD, METAL, MEDS, FUEL, FOOD, NUM_TYPES };

// UNDEFINED is 2 and stands after the count, so a test for a real weapon is "below NUM_TYPES", not
// "0 or more".
enum class eWeaponType { PISTOL, NUM_TYPES, UNDEFINED };

enum class eItemType { NULL_ = -1, AMMO, RESOURCE, KEYCARD, GRINDER, HEALTH_PACK };

/// The look of the player or of a survivor.
enum class eCharacterType {
    // Being -1, it leaves the looks to run from 0 without a gap, so GetUniqueRandomCharacterType
    // can cast a plain counter to a look.
    UNDEFINED = -1,
    BIKER_MALE,
    BUSINESS_MALE,
    COOL_FEMALE,
    COOL_MALE,
    CRIMINAL_MALE,
    EASTERN_FEMALE,
    EMO_FEMALE,
    HAZMAT_MALE,
    HOMELESS_MALE,
    HUNTER_MALE,
    ISLANDER_MALE,
    MECHANIC_FEMALE,
    NERD_FEMALE,
    NUN_FEMALE,
    PATIENT_FEMALE,
    PRESS_MALE,
    PUNK_FEMALE,
    SCOUT_FEMALE,
    SHERIFF_MALE,
    SOLDIER_FEMALE,
    SOLDIER_MALE,
    TEEN_FEMALE,
    TEEN_MALE,
    WAITRESS_FEMALE,
    WANDERER_MALE,
    // This is 25, as the looks run from BIKER_MALE at 0 to WANDERER_MALE at 24.
    NUM_TYPES
};

enum class eHomeBaseAreaType { MISSION_STATION, WALLS, SUPPLY_TENT, BARRACKS, BLACK_MARKET, SUPPLIES, POWER, MEDICAL };

enum class eMissionCateogry { RESOURCES, STORY };

// These stay in the namespace of the enums, where argument-dependent lookup finds them through the
// builder's template argument.
void Describe(EnumBuilder<eDamageCause>& type);
void Describe(EnumBuilder<eMissionType>& type);
void Describe(EnumBuilder<eLocation>& type);
void Describe(EnumBuilder<eZombiePhase>& type);
void Describe(EnumBuilder<eZombieType>& type);
void Describe(EnumBuilder<eDialogueStartAction>& type);
void Describe(EnumBuilder<eCharacterState>& type);
void Describe(EnumBuilder<eResourceType>& type);
void Describe(EnumBuilder<eWeaponType>& type);
void Describe(EnumBuilder<eItemType>& type);
void Describe(EnumBuilder<eCharacterType>& type);
void Describe(EnumBuilder<eHomeBaseAreaType>& type);
void Describe(EnumBuilder<eMissionCateogry>& type);

}  // namespace GameDefines

using GameDefines::eCharacterState;
using GameDefines::eCharacterType;
using GameDefines::eDamageCause;
using GameDefines::eDialogueStartAction;
using GameDefines::eHomeBaseAreaType;
using GameDefines::eItemType;
using GameDefines::eLocation;
using GameDefines::eMissionCateogry;
using GameDefines::eMissionType;
using GameDefines::eResourceType;
using GameDefines::eWeaponType;
using GameDefines::eZombiePhase;
using GameDefines::eZombieType;
