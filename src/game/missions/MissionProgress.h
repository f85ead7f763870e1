#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/meta/session/CharacterInfo.h"
#include "game/meta/session/Inventory.h"

class Mission;

struct MissionProgressResourceItem {
    static void Describe(TypeBuilder<MissionProgressResourceItem>& type);

    eResourceType _type = eResourceType::WOOD;
    int _amount = 0;
    KeptFields _keptFields;
};

/// The record from which a mission is resumed.
struct MissionProgress {
    static void Describe(TypeBuilder<MissionProgress>& type);

    void OnResourceCollected(eResourceType resourceType, int amount);
    int GetResourceAmount(eResourceType resourceType) const;
    void AddToInventory(std::string_view itemId, int amount) { _inventory.Add(itemId, amount); }
    void RemoveFromInventory(std::string_view itemId) { _inventory.Remove(itemId, 1); }
    bool IsInInventory(std::string_view itemId) const { return _inventory.IsInInventory(itemId); }
    int GetInventoryItemAmount(std::string_view itemId) const { return _inventory.GetInventoryItemAmount(itemId); }
    void SetPlayerPosition(Vector3 position);

    /// Whether the mission has this record's step, with as many objectives as it counts done.
    bool Fits(const Mission& mission) const;
    /// The indices of the `count` done objectives of a step that has `stepSize`: `_doneObjectives` when it can be
    /// that, or else the first ones.
    std::vector<int> DoneObjectives(int count, int stepSize) const;

    std::string _missionId;
    float _playerPosX = 0;
    float _playerPosY = 0;
    float _playerPosZ = 0;
    eWeaponType _playerWeaponType = eWeaponType::PISTOL;
    eZombiePhase _zombiePhase = eZombiePhase::ONE;
    bool _isRaining = false;
    int _stepIndex = 0;
    /// How many objectives of the step are done.
    int _objectiveIndex = 0;
    bool _hasValidPlayerPosition = false;
    float _time = 0;
    CharacterInfoList _rescuedSurvivorInfo;
    /// Stored after `_rescuedSurvivorInfo`, but beyond what the home base can take in, and so left out of play.
    CharacterInfoList _heldBackSurvivorInfo;
    std::vector<std::string> _completedInteractables;
    /// All that was collected, whatever has been used since.
    std::vector<MissionProgressResourceItem> _resourceItems;
    Inventory _inventory;
    bool _isPlayerDead = false;
    int _numAmmoCollected = 0;
    int _numShotsFired = 0;
    int _numZombieKills = 0;
    int _numAiZombieKills = 0;
    int _numTimesOutOfAmmo = 0;
    int _numAiDeaths = 0;
    bool _hasSentLevelStartAnalyticEvent = false;
    KeptFields _keptFields;

    /// Which objectives of the step are done. No part of the record's JSON: it is stored under a key of its own.
    std::vector<int> _doneObjectives;
};
