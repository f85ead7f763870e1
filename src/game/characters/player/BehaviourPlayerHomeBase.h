#pragma once

#include "game/characters/behaviours/BehaviourOf.h"
#include "game/characters/player/Player.h"

/// The player walks and turns, and never fires.
class BehaviourPlayerHomeBase : public BehaviourOf<Player, eBehaviourType::PLAYER_HOME_BASE> {
public:
    using BehaviourOf::BehaviourOf;

    void OnUpdate() override;
};
