/*
 * Hands the data classes, the player session and the event classes to the type registry in two
 * calls. A further class is registered by this function only once it is added to one of the lists.
 */
#include "game/meta/data/DataTypes.h"

#include "game/meta/data/CharacterData.h"
#include "game/meta/data/GameData.h"
#include "game/meta/data/HomeBaseAreaData.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/dialogue/GameEventBroadcaster.h"
#include "game/meta/dialogue/GameEventListener.h"
#include "game/meta/dialogue/SceneGameEventBroadcaster.h"
#include "game/meta/session/PlayerSession.h"

void RegisterDataTypes() {
    Types::Register<CharacterData, GameData, HomeBaseAreaData, InventoryItemData, PlayerSession>();
    Types::Register<GameEventBroadcaster, GameEventListener, SceneGameEventBroadcaster>();
}
