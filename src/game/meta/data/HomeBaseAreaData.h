#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "foundation/misc/ScriptableObjectWithId.h"
#include "game/characters/GameDefines.h"

/// One area of the home base, and what each of its upgrades needs. `level` is always the area's present level.
class HomeBaseAreaData : public ScriptableObjectWithId {
public:
    /// The player level and base level that an area with no upgrade left asks for.
    static constexpr int kNoFurtherUpgrade = std::numeric_limits<int>::max();

    struct UpgradeResourceRequirement {
        static void Describe(TypeBuilder<UpgradeResourceRequirement>& type);

        eResourceType _resourceType = eResourceType::WOOD;
        int _amount = 0;
    };

    struct UpgradeData {
        static void Describe(TypeBuilder<UpgradeData>& type);

        int _playerLevel = 0;
        int _baseLevel = 0;
        std::vector<UpgradeResourceRequirement> _resourceRequirements;
    };

    static void Describe(TypeBuilder<HomeBaseAreaData>& type);

    bool CanUpgrade(int level) const;
    /// Spends the upgrade's resources, without saving.
    void OnAreaUpgraded(int level) const;
    int GetBaseLevelRequiredForUpgrade(int level) const;
    int GetPlayerLevelRequiredForUpgrade(int level) const;
    std::span<const UpgradeResourceRequirement> GetResourcesRequiredForUpgrade(int level) const;

    eHomeBaseAreaType _pAreaType() const { return _areaType; }
    const std::string& _pName() const { return _name; }
    int _pFocusOrder() const { return _focusOrder; }
    const std::vector<UpgradeData>& _pUpgradeData() const { return _upgradeData; }

private:
    const UpgradeData* NextUpgrade(int level) const;

    eHomeBaseAreaType _areaType = eHomeBaseAreaType::MISSION_STATION;
    std::string _name;
    int _focusOrder = 0;
    std::vector<UpgradeData> _upgradeData;
};
