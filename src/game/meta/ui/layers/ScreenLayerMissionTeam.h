#pragma once

#include "game/meta/session/CharacterInfo.h"
#include "presentation/screens/ScreenBase.h"

/// Shows the face and health of each survivor on the mission.
class ScreenLayerMissionTeam : public ScreenBaseT<ScreenLayerMissionTeam> {
public:
    static void Describe(TypeBuilder<ScreenLayerMissionTeam>& type);

    void Configure();
    void AddSlot(const CharacterInfoPtr& info);
};
