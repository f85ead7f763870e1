#include "game/missions/MissionTypes.h"

#include "game/missions/ItemSpawnManager.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionPool.h"

void RegisterMissionTypes() { Types::Register<Mission, MissionPool, ItemSpawnManager>(); }
