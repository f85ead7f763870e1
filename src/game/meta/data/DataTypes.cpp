#include "game/meta/data/DataTypes.h"

#include "game/meta/data/CharacterData.h"
#include "game/meta/data/GameData.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/dialogue/GameEventBroadcaster.h"
#include "game/meta/dialogue/GameEventListener.h"
#include "game/meta/dialogue/SceneGameEventBroadcaster.h"

void RegisterDataTypes() {
    Types::Register<CharacterData, GameData, InventoryItemData>();
    Types::Register<GameEventBroadcaster, GameEventListener, SceneGameEventBroadcaster>();
}
