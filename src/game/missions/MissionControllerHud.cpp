/*
 * Turns the state of the current step into what the player sees: progress texts, position markers
 * and, for a stored mission, the task list and inventory slots. UpdateObjectiveUI gets a text for
 * each objective from ProgressText and passes it to the task layer, while the markers are rebuilt
 * from the scene. Nothing here changes the mission's progress. A layer that is absent is skipped.
 */
#include <fmt/format.h>

#include "app/startup/KorviScriptableObjectReference.h"
#include "engine/scene/Scenes.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/GameData.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/ui/layers/ScreenLayerMissionInventory.h"
#include "game/meta/ui/layers/ScreenLayerMissionTasks.h"
#include "game/meta/ui/layers/ScreenLayerPositionMarkers.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionObjectiveLocation.h"
#include "game/missions/MissionProgress.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/Pickup.h"

namespace {

// Does not clamp: 3 rescued for a goal of 2 reads "3/2".
std::string Fraction(int done, int total) { return fmt::format("{}/{}", done, total); }

/// Nothing for a cyclic spawner, which has no total.
std::optional<std::string> KillText(const MissionSceneManager& scene, const std::string& spawnerId) {
    // The first spawner with the id decides: 3 killed of 10 gives "3/10", a negative total gives
    // nullopt. An id that matches no spawner gives an empty text, which, unlike nullopt, is still
    // sent to the task layer.
    for (const ZombieSpawner* spawner : scene._pZombieSpawners()) {
        if (!spawner || spawner->_pId() != spawnerId) continue;
        if (spawner->_pTotalToSpawn() < 0) return std::nullopt;
        return Fraction(spawner->_pNumKilled(), spawner->_pTotalToSpawn());
    }
    return "";
}

void MarkLocations(ScreenLayerPositionMarkers& markers, const MissionSceneManager& scene, eLocation wanted) {
    for (const MissionObjectiveLocation* location : scene._pMissionLocations()) {
        if (location && location->_pLocation() == wanted) markers.AddMarker(&location->Object());
    }
}

void MarkResources(ScreenLayerPositionMarkers& markers, const MissionSceneManager& scene, eResourceType wanted) {
    for (const Pickup* pickup : scene._pResourcePickups()) {
        // A pickup without data has no resource type to compare, and a completed one has nothing
        // left to collect.
        if (!pickup || pickup->_pIsComplete() || !pickup->_pData()) continue;
        if (pickup->_pData()->_pResourceType() == wanted) markers.AddMarker(&pickup->Object());
    }
}

void MarkWaitingSurvivors(ScreenLayerPositionMarkers& markers) {
    for (const Survivor* survivor : Scenes::FindComponents<Survivor>()) {
        // Goes by the behaviour at this moment, so a survivor who stops waiting loses the marker
        // at the next rebuild, not at once.
        if (survivor->_pCurrentBehaviourType() == eBehaviourType::SURVIVOR_WAIT_FOR_RESCUE) {
            markers.AddMarker(&survivor->Object());
        }
    }
}

}  // namespace

void MissionController::UpdateObjectiveUI(bool playSfx) {
    if (!_currentMissionStep || !_missionSceneManager) return;
    // One blast can report several kills in a frame.
    if (playSfx) Effects::PlaySoundOnce(GlobalDefines::AUDIO_GROUP_OBJECTIVE_UPDATE);
    ScreenLayerMissionTasks* tasks = ScreenLayerMissionTasks::_pInstance();
    if (!tasks) return;
    for (const Objective& objective : _currentMissionStep->_objectives) {
        if (const auto text = ProgressText(objective)) tasks->OnObjectiveAmountChanged(objective, *text);
    }
}

// Needs _missionProgress and _missionSceneManager to be set, as two of the cases dereference them
// untested. An objective without a count, such as REACH_LOCATION, gets the empty text.
std::optional<std::string> MissionController::ProgressText(const Objective& objective) {
    const Mission::MissionResourceData& resources = objective._resources;
    switch (objective._type) {
        case eMissionType::RESCUE: return Fraction(GetNumSurvivorsRescued(), objective._numSurvivors);
        case eMissionType::GATHER_RESOURCES:
            return Fraction(_missionProgress->GetResourceAmount(resources._resourceType), resources._amount);
        case eMissionType::KILL_SPAWNER_ZOMBIES: return KillText(*_missionSceneManager, objective._spawnerId);
        default: return "";
    }
}

void MissionController::UpdateObjectivePositionMarkers() {
    ScreenLayerPositionMarkers* markers = ScreenLayerPositionMarkers::_pInstance();
    if (!_currentMissionStep || !markers) return;
    // Clearing first drops targets that are gone and keeps repeated calls from stacking markers on
    // the same object.
    markers->ClearMarkers();

    // May be null. Waiting survivors are found through Scenes, so rescue markers still appear
    // then, while locations and resources are left out.
    const MissionSceneManager* scene = _missionSceneManager;
    for (const Objective& objective : _currentMissionStep->_objectives) {
        if (objective._type == eMissionType::RESCUE) {
            MarkWaitingSurvivors(*markers);
        } else if (scene && objective._type == eMissionType::REACH_LOCATION) {
            MarkLocations(*markers, *scene, objective._location);
        } else if (scene && objective._type == eMissionType::GATHER_RESOURCES) {
            MarkResources(*markers, *scene, objective._resources._resourceType);
        }
    }
}

/// Ticks the steps that lie behind. Starting the saved step ticks what is done of that one.
void MissionController::RestoreTaskList() {
    ScreenLayerMissionTasks* tasks = ScreenLayerMissionTasks::_pInstance();
    if (!tasks || !_currentMission || !_missionProgress->Fits(*_currentMission)) return;
    // With a _stepIndex of 2, steps 0 and 1 are ticked. Fits is asked beforehand because the
    // stored index is used to subscript the steps. Only the layer is told; _completedObjectives
    // stays as it is.
    for (int index = 0; index < _missionProgress->_stepIndex; ++index) {
        for (const Objective& objective : _currentMission->_pMissionSteps()[index]._objectives) {
            tasks->OnObjectiveComplete(objective);
        }
    }
}

void MissionController::RestoreInventoryLayer() {
    ScreenLayerMissionInventory* layer = ScreenLayerMissionInventory::_pInstance();
    const GameData* gameData = KorviScriptableObjectReference::GetScriptableObject<GameData>();
    if (!layer || !gameData) return;
    for (const InventorySlot& slot : _missionProgress->_inventory._slots) {
        InventoryItemData* item = gameData->GetInventoryItemById(slot._itemId);
        // Adds one slot per unit, as AddInventoryItem does, so an amount of 3 makes three calls.
        // The test of the item sits in the loop condition, so a null item adds nothing.
        for (int unit = 0; item && unit < slot._amount; ++unit) layer->AddSlot(item);
    }
}
