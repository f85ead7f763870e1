/*
 * Gathers the fixed numbers and names that the game's characters, animators, sounds and scenes are
 * addressed by, plus a name lookup, a list of number suffixes and a picker for unused looks.
 * Nearly everything is `inline constexpr`, so it is settled at compile time and the source files
 * that include this header share one copy. The lookup map and the picker are only declared here
 * and need a definition in a source file. The texts act as keys, so a changed spelling compiles
 * without complaint and shows up only when the program runs.
 */
#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/animation/AnimatorParameterId.h"
#include "game/characters/GameDefines.h"

// A declaration is enough here, since the header only passes a pointer to it. That keeps the full
// character class out of files that need no more than a constant.
class CharacterBase;

namespace GameDefines::GlobalDefines {

inline constexpr int MAX_AMMO_CLIPS = 12;
inline constexpr int MAX_ZOMBIES = 100;
inline constexpr float INVALID_INT = -99999;
// Both markers are ordinary numbers, so arithmetic on them raises no alarm; test for them before
// using a value. An equality test works because 99999 is below 2^24 (16777216), the range in which
// a float holds whole numbers exactly.
inline constexpr float INVALID_FLOAT = -99999;
// Feeds `kNumOfferedLooks` below: 25 - 1 = 24 looks on offer. Raising it to 26 would offer one
// more and hold back the new last one.
inline constexpr int NUM_SKINS = 25;

/// The looks that survivors draw and character select offers: all but the last.
inline constexpr int kNumOfferedLooks = NUM_SKINS - 1;

inline constexpr char TAG_PLAYER[] = "Player";
inline constexpr char TAG_ZOMBIE[] = "Zombie";

// The suffix gives an animator parameter's kind: bool, float or trigger.
inline constexpr int ANIM_IS_ATTACKING_b = AnimatorParameterId("IsAttacking");
// The ids are worked out from the names during compilation, with no animator at hand to check
// them, so a misspelt name still yields an id.
inline constexpr int ANIM_MOVE_MAGNITUDE_f = AnimatorParameterId("MoveMagnitude");
inline constexpr int ANIM_MOVE_SPEED_f = AnimatorParameterId("MoveSpeed");
inline constexpr int ANIM_FORWARD_f = AnimatorParameterId("Forward");
inline constexpr int ANIM_SIDEWAYS_f = AnimatorParameterId("Sideways");
inline constexpr int ANIM_IS_TAKING_DAMAGE_b = AnimatorParameterId("IsTakingDamage");
inline constexpr int ANIM_JUMP_TO_CHOPPER_t = AnimatorParameterId("JumpToChopper");
inline constexpr int ANIM_THROW_t = AnimatorParameterId("Throw");
inline constexpr int ANIM_IS_TALKING_TO_CONVERSANT_b = AnimatorParameterId("IsTalkingToConversant");
// Set by the mission fail cutscene just after it has placed the player at the start point.
inline constexpr int ANIM_GET_UP_t = AnimatorParameterId("GetUp");
inline constexpr int ANIM_JUMP_t = AnimatorParameterId("Jump");
inline constexpr int ANIM_IS_TANK_b = AnimatorParameterId("IsTank");
inline constexpr int ANIM_SCREAM_t = AnimatorParameterId("Scream");
inline constexpr int ANIM_IS_DEAD_b = AnimatorParameterId("IsDead");

// Layers are addressed by position. The living characters' run from 0 to 8 without a gap, so
// inserting one in the middle means renumbering those after it.
inline constexpr int ANIM_LAYER_ALIVE_BASE = 0;
inline constexpr int ANIM_LAYER_ALIVE_THROW = 1;
inline constexpr int ANIM_LAYER_ALIVE_TAKE_DAMAGE = 2;
inline constexpr int ANIM_LAYER_ALIVE_CHARACTER_SELECT = 3;
inline constexpr int ANIM_LAYER_ALIVE_WAVE = 4;
inline constexpr int ANIM_LAYER_ALIVE_TALKING = 5;
inline constexpr int ANIM_LAYER_ALIVE_USE_GRINDER = 6;
inline constexpr int ANIM_LAYER_ALIVE_UNARMED = 7;
inline constexpr int ANIM_LAYER_ALIVE_PUSH = 8;
// Counting restarts for zombies, so a number means something only together with the right
// animator: 1 is the throw layer of a living character but the attack layer of a zombie.
inline constexpr int ANIM_LAYER_ZOMBIE_BASE = 0;
inline constexpr int ANIM_LAYER_ZOMBIE_ATTACK = 1;

inline constexpr char AUDIO_MUSIC_MISSION[] = "MUSIC_MISSION";
inline constexpr char AUDIO_MUSIC_HOME_BASE[] = "MUSIC_HOME_BASE";
inline constexpr char AUDIO_MUSIC_CHARACTER_SELECT[] = "MUSIC_CHARACTER_SELECT";

inline constexpr char AUDIO_GROUP_GUN_FIRE[] = "GUN_FIRE";
inline constexpr char AUDIO_GROUP_FOOT_STEP[] = "FOOT_STEP";
inline constexpr char AUDIO_GROUP_TAKE_DAMAGE[] = "TAKE_DAMAGE";
inline constexpr char AUDIO_GROUP_WHOOSH[] = "WHOOSH";
inline constexpr char AUDIO_GROUP_CASH[] = "CASH";
inline constexpr char AUDIO_GROUP_BREAK[] = "BREAK";
inline constexpr char AUDIO_GROUP_INTERACT[] = "INTERACT";
inline constexpr char AUDIO_GROUP_DOOR_OPEN[] = "DOOR_OPEN";
inline constexpr char AUDIO_GROUP_PICKUP[] = "PICKUP";
inline constexpr char AUDIO_GROUP_EXPLOSION[] = "EXPLOSION";
inline constexpr char AUDIO_GROUP_REPAIR[] = "REPAIR";
inline constexpr char AUDIO_GROUP_RELOAD[] = "RELOAD";
inline constexpr char AUDIO_GROUP_ZOMBIE_INTRO[] = "ZOMBIE_INTRO";
inline constexpr char AUDIO_GROUP_COUNT_INTRO[] = "COUNT_INTRO";
inline constexpr char AUDIO_GROUP_RAIN[] = "RAIN";
inline constexpr char AUDIO_GROUP_OBJECTIVE_UPDATE[] = "OBJECTIVE_UPDATE";
inline constexpr char AUDIO_GROUP_OBJECTIVE_COMPLETE[] = "OBJECTIVE_COMPLETE";
inline constexpr char AUDIO_GROUP_CAR_CRASH[] = "CAR_CRASH";
inline constexpr char AUDIO_GROUP_ZOMBIE_AMBIENCE[] = "ZOMBIE_AMBIENCE";
// Played as a loop by `BehaviourUseGrinder`, from its start to its finish.
inline constexpr char AUDIO_GROUP_GRINDER[] = "GRINDER";
inline constexpr char AUDIO_GROUP_BACKPACK_ZIP[] = "BACKPACK_ZIP";
inline constexpr char AUDIO_GROUP_ZOMBIE[] = "ZOMBIE";
inline constexpr char AUDIO_GROUP_ZOMBIE_HORDE[] = "ZOMBIE_HORDE";
inline constexpr char AUDIO_GROUP_ZOMBIE_ATTACK[] = "ZOMBIE_ATTACK";
inline constexpr char AUDIO_GROUP_LEVEL_UP[] = "LEVEL_UP";
inline constexpr char AUDIO_GROUP_MISSION_COMPLETE[] = "MISSION_COMPLETE";
inline constexpr char AUDIO_GROUP_MISSION_FAIL[] = "MISSION_FAIL";
inline constexpr char AUDIO_GROUP_UPGRADE[] = "UPGRADE";
inline constexpr char AUDIO_GROUP_UPGRADE_2[] = "UPGRADE_2";
inline constexpr char AUDIO_GROUP_VOX_MISSION_COMPLETE[] = "VOX_MISSION_COMPLETE";
inline constexpr char AUDIO_GROUP_HEAL[] = "HEAL";
inline constexpr char AUDIO_GROUP_SPLAT[] = "SPLAT";
inline constexpr char AUDIO_GROUP_BARREL_EXPLOSION[] = "BARREL_EXPLOSION";
inline constexpr char AUDIO_GROUP_MOVE[] = "MOVE";
inline constexpr char AUDIO_GROUP_ZOMBIE_SCREAM[] = "ZOMBIE_SCREAM";

inline constexpr char SCENE_NAME_CHARACTER_SELECT[] = "CharacterSelect";
inline constexpr char SCENE_NAME_HOME_BASE[] = "HomeBase";
// The words stand in the opposite order in the constant's name and in its text; the text is the
// one that counts.
inline constexpr char SCENE_NAME_FTUE_MISSION[] = "MissionFtue";
inline constexpr char SCENE_NAME_FRONT_END[] = "FrontEnd";
inline constexpr char RESOURCES_DIALOGUE_SPEECH_BUBBLE[] = "DialogueSpeechBubble";
inline constexpr char RESOURCES_DIALOGUE_CAMERA[] = "CMDialogueFocusCamera";

// A `std::map` allocates when it is built, so it cannot be a constant like its neighbours. Being
// const it has no `operator[]`: use `find`, or `at`, which throws for an absent key. The views do
// not own their text, and the initialiser of another file's global may run before the map is
// filled.
extern const std::map<eMissionCateogry, std::string_view> MISSION_CAT_TO_NAME_LOOKUP;

// With the usual meaning of K, M, B and T, the index counts divisions by 1000: 2,500,000 divided
// twice gives 2.5 at index 2, "M". Six entries come before "AA", and AA to AR add 18, which makes
// 24. The last valid index is 23, and `operator[]` does not check it.
inline constexpr std::array<std::string_view, 24> INT_TO_STRING_VALUE_APPENDS{
    "",   "K",  "M",  "B",  "T",  "Q",  "AA", "AB", "AC", "AD", "AE", "AF",
    "AG", "AH", "AI", "AJ", "AK", "AL", "AM", "AN", "AO", "AP", "AQ", "AR"};

/// A look that neither the player, a home-base survivor nor any character in the scene but `targ` wears;
/// `BIKER_MALE` when all are taken.
eCharacterType GetUniqueRandomCharacterType(const CharacterBase* targ);

}  // namespace GameDefines::GlobalDefines

namespace GlobalDefines = GameDefines::GlobalDefines;
