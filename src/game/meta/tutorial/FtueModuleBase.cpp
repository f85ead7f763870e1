#include "game/meta/tutorial/FtueModuleBase.h"

#include "engine/core/Types.h"

void Describe(EnumBuilder<FtueModuleBase::eModuleType>& type) {
    type.Values({"NULL", "PLAYER_START", "RESCUE_FIRST_SURVIVOR", "RESCUE_ALL_SURVIVORS", "REACH_HOME_BASE",
                 "KILL_ALL_ZOMBIES", "NUM_MODULE_TYPES"},
                -1);
}
