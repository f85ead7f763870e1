#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

class Mission;

/// Every mission of the game, in the order that mission select lists them.
class MissionPool : public DataAsset {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[MissionPool] ";

    static void Describe(TypeBuilder<MissionPool>& type);

    const std::vector<Ref<Mission>>& _pMissions() const { return _missions; }
    Mission* FindMission(std::string_view id) const;
    Mission* FindFtueMission() const;

private:
    std::vector<Ref<Mission>> _missions;
};
