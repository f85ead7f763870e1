#pragma once

#include "game/characters/behaviours/BehaviourOf.h"
#include "game/characters/player/Player.h"

/// The player leans against a pushable, at half speed and with the weapon put away.
class BehaviourPlayerMissionPush : public BehaviourOf<Player, eBehaviourType::PLAYER_MISSION_PUSH> {
public:
    using BehaviourOf::BehaviourOf;

    void OnStart() override;
    void OnUpdate() override;
    void OnFinish() override;
};
