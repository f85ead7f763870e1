/*
 * Registers the mission assets and the mission scene components with the type system, in two
 * separate calls; a new type of either kind belongs in its list here.
 */
#include "game/missions/MissionTypes.h"

#include "game/missions/ItemSpawnManager.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionObjectiveLocation.h"
#include "game/missions/MissionPool.h"
#include "game/missions/MissionSceneManager.h"

void RegisterMissionTypes() {
    Types::Register<Mission, MissionPool>();
    Types::Register<ItemSpawnManager, MissionController, MissionObjectiveLocation, MissionSceneManager>();
}
