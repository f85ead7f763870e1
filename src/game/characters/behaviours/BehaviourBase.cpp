/*
 * Stores the owning character for the behaviours and names their types for the enum builder.
 */
#include "game/characters/behaviours/BehaviourBase.h"

#include "game/characters/CharacterBase.h"

BehaviourBase::BehaviourBase(CharacterBase* owner) : _owner(owner) {}

void Describe(EnumBuilder<eBehaviourType>& type) {
    // Names follow the enum's order, counted from -1: `NULL` is -1, `PLAYER_CHARACTER_SELECT` 0
    // and `USE_GRINDER` 13.
    type.Values({"NULL", "PLAYER_CHARACTER_SELECT", "PLAYER_HOME_BASE", "PLAYER_MISSION_DEFAULT", "PLAYER_USE_ITEM",
                 "PLAYER_MISSION_COMPLETE_CUTSCENE", "PLAYER_MISSION_FAIL_CUTSCENE", "PLAYER_MISSION_SHOOT_BARREL",
                 "PLAYER_MISSION_PUSH", "SURVIVOR_WAIT_FOR_RESCUE", "SURVIVOR_ROAM_HOME_BASE",
                 "SURVIVOR_MISSION_DEFAULT", "ZOMBIE_DEFAULT", "ZOMBIE_ATTACK", "USE_GRINDER"},
                -1);
}
