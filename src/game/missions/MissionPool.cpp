/*
 * Looks missions up by a linear walk in list order, so the first match wins; empty entries are
 * skipped, and null means that none matched.
 */
#include "game/missions/MissionPool.h"

#include "game/missions/Mission.h"

void MissionPool::Describe(TypeBuilder<MissionPool>& type) { type.Field("_missions", &MissionPool::_missions); }

Mission* MissionPool::FindMission(std::string_view id) const {
    for (Mission* mission : _missions) {
        if (mission && mission->_pId() == id) return mission;
    }
    return nullptr;
}

Mission* MissionPool::FindFtueMission() const {
    for (Mission* mission : _missions) {
        if (mission && mission->_pIsFtue()) return mission;
    }
    return nullptr;
}
