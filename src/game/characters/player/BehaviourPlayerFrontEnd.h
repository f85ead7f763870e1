#pragma once

#include "game/characters/behaviours/BehaviourOf.h"
#include "game/characters/player/Player.h"

/// The player stands to be looked at. The animator manager picks the pose by this behaviour's type.
class BehaviourPlayerFrontEnd : public BehaviourOf<Player, eBehaviourType::PLAYER_CHARACTER_SELECT> {
public:
    using BehaviourOf::BehaviourOf;
};
