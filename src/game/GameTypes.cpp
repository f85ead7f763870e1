/*
 * Runs the six group registrations one after another, so that a single call at start-up makes the
 * types of each group known.
 */
#include "game/GameTypes.h"

#include "game/characters/CharacterTypes.h"
#include "game/meta/MetaTypes.h"
#include "game/meta/data/DataTypes.h"
#include "game/meta/ui/GameUiTypes.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/world/WorldTypes.h"

void RegisterGameTypes() {
    RegisterDataTypes();
    RegisterCharacterTypes();
    RegisterMissionTypes();
    RegisterWorldTypes();
    RegisterMetaTypes();
    RegisterGameUiTypes();
}
