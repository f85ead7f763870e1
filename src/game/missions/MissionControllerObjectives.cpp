/*
 * Takes reports of rescues, pickups, arrivals and kills, records what has to be counted and checks
 * the open objectives of the current step. OpenObjectives supplies the candidates, and one that a
 * report fulfils goes to CompleteObjective. That call may start the next step or end the mission
 * and free the progress record, so the handlers do not touch the record after it. Inventory
 * changes pass through here too, since a resource item also counts as a collected resource.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/zombies/Zombie.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/ui/layers/ScreenLayerMissionInventory.h"
#include "game/meta/ui/layers/ScreenLayerMissionTeam.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionProgress.h"

namespace {

// When the list of all zombies is empty, the given entries are not looked at. Null entries do not
// count as alive.
bool IsAnyZombieAlive(const std::vector<Ref<Zombie>>& zombies) {
    return !Zombie::_pAllZombies().empty() &&
           std::ranges::any_of(zombies, [](const Zombie* zombie) { return zombie && !zombie->_pIsDead(); });
}

// Takes a record from the back of the prepared ones and allocates only when none is left. The
// assignment overwrites the whole record, so the flag and the ammo have to be set after it. The
// result is never null, which FindRescued relies on.
CharacterInfoPtr MakeRescuedInfo(const Survivor& survivor, CharacterInfoList& ready) {
    CharacterInfoPtr info;
    if (ready.empty()) {
        info = std::make_shared<CharacterInfo>();
    } else {
        info = std::move(ready.back());
        ready.pop_back();
    }
    *info = CharacterInfo(survivor._pCharacterType(), survivor._pId(), survivor._pMaxHealth());
    info->_isOnMission = true;
    if (const WeaponBase* weapon = survivor._pCurrentWeapon()) info->_ammo = weapon->_pAmmo();
    return info;
}

}  // namespace

// Returns a list of its own, so completing an objective can change _currentMissionStep while a
// caller holds it. The pointers lead into the step's _objectives. It is empty once the player is
// dead, which keeps late reports from completing anything.
std::vector<const MissionController::Objective*> MissionController::OpenObjectives(eMissionType type) {
    std::vector<const Objective*> open;
    if (!_currentMissionStep || !_missionProgress || _missionProgress->_isPlayerDead) return open;
    for (const Objective& objective : _currentMissionStep->_objectives) {
        if (objective._type == type && !IsObjectiveComplete(objective)) open.push_back(&objective);
    }
    return open;
}

void MissionController::OnSuvivorRescued(Survivor* survivor) {
    if (!survivor || !_missionProgress) return;
    const CharacterInfoPtr info =
        _missionProgress->_rescuedSurvivorInfo.emplace_back(MakeRescuedInfo(*survivor, _readyRescueRecords));
    // Counts the rescues of the whole mission, not of this step: with 2 from before, this one
    // meets a goal of 3. The count may already be above a later goal, hence the >= below.
    const auto numRescued = std::ssize(_missionProgress->_rescuedSurvivorInfo);
    if (auto* team = ScreenLayerMissionTeam::_pInstance()) team->AddSlot(info);
    Log::Info("{} OnSuvivorRescued => id:{}, total: {}", DEBUG_LOG_PREFIX, info->_id, numRescued);

    const std::vector<const Objective*> open = OpenObjectives(eMissionType::RESCUE);
    if (open.empty()) return;
    UpdateObjectiveUI(true);
    if (numRescued >= open.front()->_numSurvivors) CompleteObjective(*open.front());
}

// Prepares records ahead of the rescues; a negative count becomes 0. With 4 waiting and 2 already
// rescued, four records stand ready and the list has room for 6, so the next four rescues need not
// grow it.
void MissionController::ReadyForRescues(int waitingSurvivors) {
    _readyRescueRecords.resize(static_cast<size_t>(std::max(waitingSurvivors, 0)));
    for (CharacterInfoPtr& record : _readyRescueRecords) {
        if (!record) record = std::make_shared<CharacterInfo>();
    }
    if (!_missionProgress) return;
    CharacterInfoList& rescued = _missionProgress->_rescuedSurvivorInfo;
    rescued.reserve(rescued.size() + _readyRescueRecords.size());
}

void MissionController::OnResourceCollected(eResourceType resourceType, int amount) {
    if (!_missionProgress) return;
    // Comes before the goal test, so that the new amount counts: 4 held and 1 collected meet a
    // goal of 5. It is recorded even when no open objective asks for this type.
    _missionProgress->OnResourceCollected(resourceType, amount);
    for (const Objective* objective : OpenObjectives(eMissionType::GATHER_RESOURCES)) {
        if (objective->_resources._resourceType != resourceType) continue;
        UpdateObjectiveUI(true);
        // Has to leave the loop after completing, as the next pass would read _missionProgress,
        // which may be gone by then.
        if (_missionProgress->GetResourceAmount(resourceType) >= objective->_resources._amount)
            return CompleteObjective(*objective);
    }
}

void MissionController::OnPlayerReachedLocation(eLocation location) {
    for (const Objective* objective : OpenObjectives(eMissionType::REACH_LOCATION)) {
        if (objective->_location != location) continue;
        UpdateObjectiveUI(true);
        CompleteObjective(*objective);
        // Raised after the completion, so listeners may find the next step started or the mission
        // already ended.
        return _OnPlayerReachedObjectiveLocation.Raise(location);
    }
}

void MissionController::OnZombieKilled(Zombie* zombie, bool isPlayerKill) {
    if (!HasMissionInProgress() || !_currentMissionStep) return;
    // Counts a kill even when the zombie is null or has no spawner; only the objective test needs
    // a spawner.
    ++(isPlayerKill ? _missionProgress->_numZombieKills : _missionProgress->_numAiZombieKills);
    if (zombie && zombie->_pSpawner()) TestKillObjectives(*zombie->_pSpawner());
}

void MissionController::OnSpawnerEmptied(ZombieSpawner* spawner) {
    if (spawner) TestKillObjectives(*spawner);
}

// Compares no kill count: the objective is complete once none of the spawner's spawned zombies is
// alive. Both a kill and an emptied spawner lead here.
void MissionController::TestKillObjectives(const ZombieSpawner& spawner) {
    for (const Objective* objective : OpenObjectives(eMissionType::KILL_SPAWNER_ZOMBIES)) {
        if (objective->_spawnerId != spawner._pId()) continue;
        UpdateObjectiveUI(true);
        if (!IsAnyZombieAlive(spawner._pSpawnedZombies())) return CompleteObjective(*objective);
    }
}

void MissionController::AddInventoryItem(InventoryItemData* itemData) {
    if (!itemData || !HasMissionInProgress()) return;
    // Has to come before OnResourceCollected: if this item completes the last objective,
    // HandOverRewards passes on what the inventory holds at that moment.
    _missionProgress->AddToInventory(itemData->_pId(), 1);
    // The slot comes first: this item may end the mission, which is what clears the slots.
    if (auto* layer = ScreenLayerMissionInventory::_pInstance()) layer->AddSlot(itemData);
    if (itemData->_pItemType() == eItemType::RESOURCE) OnResourceCollected(itemData->_pResourceType(), 1);
    _OnItemsChanged.Raise();
    Log::Info("{} AddInventoryItem -> id: {}", DEBUG_LOG_PREFIX, itemData->_pId());
}

void MissionController::RemoveInventoryItem(const std::string& itemId) {
    if (!HasMissionInProgress()) return;
    _missionProgress->RemoveFromInventory(itemId);
    if (auto* layer = ScreenLayerMissionInventory::_pInstance()) layer->RemoveSlot(itemId);
    _OnItemsChanged.Raise();
    Log::Info("{} RemoveFromInventory -> id: {}", DEBUG_LOG_PREFIX, itemId);
}

bool MissionController::IsInInventory(std::string_view itemId) {
    return _missionProgress && _missionProgress->IsInInventory(itemId);
}

int MissionController::GetInventoryItemAmount(std::string_view itemId) {
    return _missionProgress ? _missionProgress->GetInventoryItemAmount(itemId) : 0;
}
