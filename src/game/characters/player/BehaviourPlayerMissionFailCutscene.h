#pragma once

#include "game/characters/behaviours/BehaviourOf.h"
#include "game/characters/player/Player.h"

/// The player lies at the cutscene's start point, gets up and steps down.
class BehaviourPlayerMissionFailCutscene : public BehaviourOf<Player, eBehaviourType::PLAYER_MISSION_FAIL_CUTSCENE> {
public:
    using BehaviourOf::BehaviourOf;

    void OnStart() override;
};
