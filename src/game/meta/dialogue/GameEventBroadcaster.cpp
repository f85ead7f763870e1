/*
 * Invokes the wired listeners in list order and passes over empty slots; one wired twice is
 * invoked twice.
 */
#include "game/meta/dialogue/GameEventBroadcaster.h"

#include "game/meta/dialogue/GameEventListener.h"

void GameEventBroadcaster::Describe(TypeBuilder<GameEventBroadcaster>& type) {
    type.Field("_listeners", &GameEventBroadcaster::_listeners);
}

void GameEventBroadcaster::Broadcast() const {
    for (const GameEventListener* listener : _listeners) {
        if (listener) listener->Invoke();
    }
}
