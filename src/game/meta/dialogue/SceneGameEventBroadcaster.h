#pragma once

#include "engine/scene/Component.h"

class GameEventBroadcaster;

/// Lets a button or an animation fire a game event.
class SceneGameEventBroadcaster : public Component {
public:
    static void Describe(TypeBuilder<SceneGameEventBroadcaster>& type);

    void Broadcast();

private:
    Ref<GameEventBroadcaster> _broadcaster;
};
