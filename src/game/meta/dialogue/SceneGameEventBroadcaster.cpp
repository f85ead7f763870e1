/*
 * Passes a call on to the wired asset, or does nothing without one; Broadcast is registered by
 * name beside the field.
 */
#include "game/meta/dialogue/SceneGameEventBroadcaster.h"

#include "game/meta/dialogue/GameEventBroadcaster.h"

void SceneGameEventBroadcaster::Describe(TypeBuilder<SceneGameEventBroadcaster>& type) {
    type.Field("_broadcaster", &SceneGameEventBroadcaster::_broadcaster)
        .Method("Broadcast", &SceneGameEventBroadcaster::Broadcast);
}

void SceneGameEventBroadcaster::Broadcast() {
    if (_broadcaster) _broadcaster->Broadcast();
}
