#pragma once

#include "game/missions/Mission.h"

/// The base of rules that belong to one kind of mission.
class MissionBase {
public:
    virtual ~MissionBase() = default;

    virtual void OnStart(Mission* missionData) { _missionData = missionData; }
    virtual void OnUpdate() {}
    virtual void OnComplete() {}

protected:
    MissionBase() = default;

    Ref<Mission> _missionData;
};

class MissionRescue : public MissionBase {};
