#pragma once

#include "game/characters/behaviours/BehaviourOf.h"
#include "game/characters/player/Player.h"

/// The player turns to the barrel that was tapped and fires once, free to walk meanwhile.
class BehaviourPlayerMissionShootExplosiveBarrel
    : public BehaviourOf<Player, eBehaviourType::PLAYER_MISSION_SHOOT_BARREL> {
public:
    using BehaviourOf::BehaviourOf;

    void OnStart() override;
    void OnUpdate() override;

private:
    RoutineHandle _lookAtCorountine;
};
