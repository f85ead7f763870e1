#pragma once

#include <vector>

#include "game/characters/behaviours/BehaviourOf.h"
#include "game/characters/player/Player.h"

/// The player walks into the home base, from the cutscene's start point to its end point.
class BehaviourPlayerMissionCompleteCutscene
    : public BehaviourOf<Player, eBehaviourType::PLAYER_MISSION_COMPLETE_CUTSCENE> {
public:
    using BehaviourOf::BehaviourOf;

    void OnStart() override;
    void OnWaypointChange(int waypointIndex);

private:
    void Walk(Quaternion startRotation, Quaternion endRotation);
    void Arrive(Quaternion endRotation);
    void ShowWalking(bool isWalking);

    std::vector<Vector3> _waypoints;
};
