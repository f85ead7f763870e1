/*
 * Keeps the state of a mission in progress and judges whether a loaded record can still be used.
 * Describe names the fields that are stored, while the other methods add up resources, set the
 * position and check indices against the mission's steps. Fits looks at the step and the number of
 * objectives done, and DoneObjectives then turns such a number into actual indices.
 */
#include "game/missions/MissionProgress.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Types.h"
#include "game/missions/Mission.h"

void MissionProgressResourceItem::Describe(TypeBuilder<MissionProgressResourceItem>& type) {
    type.Field("_type", &MissionProgressResourceItem::_type)
        .Field("_amount", &MissionProgressResourceItem::_amount)
        .State("_keptFields", &MissionProgressResourceItem::_keptFields);
}

// `_heldBackSurvivorInfo` and `_doneObjectives` are not described here, so a new field that must
// be stored needs its own line.
void MissionProgress::Describe(TypeBuilder<MissionProgress>& type) {
    type.Field("_missionId", &MissionProgress::_missionId)
        .Field("_playerPosX", &MissionProgress::_playerPosX)
        .Field("_playerPosY", &MissionProgress::_playerPosY)
        .Field("_playerPosZ", &MissionProgress::_playerPosZ)
        .Field("_playerWeaponType", &MissionProgress::_playerWeaponType)
        .Field("_zombiePhase", &MissionProgress::_zombiePhase)
        .Field("_isRaining", &MissionProgress::_isRaining)
        .Field("_stepIndex", &MissionProgress::_stepIndex)
        .Field("_objectiveIndex", &MissionProgress::_objectiveIndex)
        .Field("_hasValidPlayerPosition", &MissionProgress::_hasValidPlayerPosition)
        .Field("_time", &MissionProgress::_time)
        .Field("_rescuedSurvivorInfo", &MissionProgress::_rescuedSurvivorInfo)
        .Field("_completedInteractables", &MissionProgress::_completedInteractables)
        .Field("_resourceItems", &MissionProgress::_resourceItems)
        .Field("_inventory", &MissionProgress::_inventory)
        .Field("_isPlayerDead", &MissionProgress::_isPlayerDead)
        .Field("_numAmmoCollected", &MissionProgress::_numAmmoCollected)
        .Field("_numShotsFired", &MissionProgress::_numShotsFired)
        .Field("_numZombieKills", &MissionProgress::_numZombieKills)
        .Field("_numAiZombieKills", &MissionProgress::_numAiZombieKills)
        .Field("_numTimesOutOfAmmo", &MissionProgress::_numTimesOutOfAmmo)
        .Field("_numAiDeaths", &MissionProgress::_numAiDeaths)
        .Field("_hasSentLevelStartAnalyticEvent", &MissionProgress::_hasSentLevelStartAnalyticEvent)
        .State("_keptFields", &MissionProgress::_keptFields);
}

// Keeps one entry per type: the first collection adds it, later ones add to its amount. Collecting
// 5 and then 3 of a type leaves a single entry of 8.
void MissionProgress::OnResourceCollected(eResourceType resourceType, int amount) {
    const auto item = std::ranges::find(_resourceItems, resourceType, &MissionProgressResourceItem::_type);
    if (item == _resourceItems.end()) {
        _resourceItems.push_back({resourceType, amount});
    } else {
        item->_amount += amount;
    }
}

int MissionProgress::GetResourceAmount(eResourceType resourceType) const {
    const auto item = std::ranges::find(_resourceItems, resourceType, &MissionProgressResourceItem::_type);
    return item == _resourceItems.end() ? 0 : item->_amount;
}

void MissionProgress::SetPlayerPosition(Vector3 position) {
    // The flag tells a saved position from the default 0, 0, 0, which could also be a real place.
    _hasValidPlayerPosition = true;
    _playerPosX = position.x;
    _playerPosY = position.y;
    _playerPosZ = position.z;
}

bool MissionProgress::Fits(const Mission& mission) const {
    const std::vector<Mission::MissionStep>& steps = mission._pMissionSteps();
    // Must come first, because the last line indexes `steps` with this value.
    if (_stepIndex < 0 || _stepIndex >= std::ssize(steps)) return false;
    // A phase that no zombie, door or trigger waits for would leave the mission with no way on.
    if (_zombiePhase < eZombiePhase::NOT_SET || _zombiePhase > eZombiePhase::THREE) return false;
    // Equality is allowed, as it means that every objective is done: a step with 3 objectives
    // accepts 0 to 3.
    return _objectiveIndex >= 0 && _objectiveIndex <= std::ssize(steps[_stepIndex]._objectives);
}

std::vector<int> MissionProgress::DoneObjectives(int count, int stepSize) const {
    // An index counts only if it lies within the step and occurs exactly once, so duplicates
    // cannot pass for separate objectives.
    const auto isListedOnce = [&](int index) {
        return index >= 0 && index < stepSize && std::ranges::count(_doneObjectives, index) == 1;
    };
    // With count 2 and stepSize 3, {0, 2} is returned as it is, but {2, 2} fails the test and
    // becomes {0, 1} below.
    if (std::ssize(_doneObjectives) == count && std::ranges::all_of(_doneObjectives, isListedOnce))
        return _doneObjectives;

    // The clamp keeps a negative count from becoming a huge size, and keeps the indices within the
    // step.
    std::vector<int> first(std::clamp(count, 0, stepSize));
    std::iota(first.begin(), first.end(), 0);
    return first;
}
