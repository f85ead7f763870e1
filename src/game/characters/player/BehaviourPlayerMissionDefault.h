/*
 * Declares the default mission behaviour; its static stick readers just forward to those of
 * `Player`, so callers need no instance.
 */
#pragma once

#include "game/characters/behaviours/BehaviourOf.h"
#include "game/characters/player/Player.h"

/// The player walks, aims and fires.
class BehaviourPlayerMissionDefault : public BehaviourOf<Player, eBehaviourType::PLAYER_MISSION_DEFAULT> {
public:
    using BehaviourOf::BehaviourOf;

    static Vector3 GetLeftStickInput() { return Player::GetLeftStickInput(); }
    static Vector3 GetRightStickInput() { return Player::GetRightStickInput(); }

    void OnUpdate() override;
};
