#pragma once

#include "game/missions/Mission.h"

/// The base of rules that belong to one kind of mission.
class MissionBase {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[MissionBase] ";

    virtual ~MissionBase() = default;

    virtual void OnStart(Mission* missionData) { _missionData = missionData; }
    virtual void OnUpdate() {}
    virtual void OnComplete() {}

protected:
    MissionBase() = default;

    Ref<Mission> _missionData;
};

class MissionRescue : public MissionBase {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[MissionRescue] ";
};
