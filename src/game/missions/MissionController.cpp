/*
 * Takes a mission from its choice, through its launch, to the start of a step in its loaded scene,
 * over static state that the whole class shares. OnMissionSelected drops the old record,
 * StartMission makes and saves one if none is there, and OnMissionSceneLoaded readies the scene's
 * saveables before it starts the step that the record names. The start-up job hooks up saving and
 * restores a stored mission.
 */
#include "game/missions/MissionController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "game/meta/homebase/FrontEndController.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/layers/ScreenLayerMissionTasks.h"
#include "game/meta/ui/overlays/ScreenOverlayMissionLoadout.h"
#include "game/missions/MissionPool.h"
#include "game/missions/MissionProgress.h"
#include "game/missions/MissionSceneManager.h"
#include "savedata/SaveDataFacade.h"

void MissionController::Describe(TypeBuilder<MissionController>& type) {
    type.Field("_missionPool", &MissionController::_missionPool);
}

MissionPool* MissionController::_pMissionPool() { return _instance ? _instance->_missionPool.Get() : nullptr; }

void MissionController::OnStartInitialising() {
    _pInitialisationState(InitialisationState::INITIALISING);
    _instance = this;

    // The record outlives this component, so the subscriptions are the record's.
    const EventOwner owner(&_missionProgress);
    // The owner is the address of a static member and so the same each time: unsubscribing first
    // keeps a second run of this job from saving twice per event.
    SaveDataFacade::_pOnSave().Unsubscribe(owner);
    SaveDataFacade::_pOnSave().Subscribe(owner, &SaveMissionProgress);
    Engine::Current().On(FramePhase::End).Unsubscribe(owner);
    Engine::Current().On(FramePhase::End).Subscribe(owner, &OnFrameEnd);

    RestoreStoredMission();
    _pInitialisationState(InitialisationState::FINISHED);
}

void MissionController::OnMissionSelected(Mission* missionData) {
    if (!missionData) return;
    _isNewMission = true;
    _currentMission = missionData;
    // Without a record, StartMission makes a new one for this choice.
    _missionProgress.reset();
    Log::Info("{} Mission Selected -> {}", DEBUG_LOG_PREFIX, missionData->Name());
    ScreenHelper::ShowScreen(ScreenOverlayMissionLoadout::_pInstance(), true);
}

void MissionController::OnMissionDeselected() {
    // Once a record exists the mission counts as begun, and the choice stays.
    if (!_missionProgress) _currentMission = nullptr;
}

void MissionController::StartMission() {
    if (!_currentMission) return;
    Log::Info("{} Start Misson -> {}, ID: {}", DEBUG_LOG_PREFIX, _currentMission->Name(), _currentMission->_pId());
    // Pays out a bonus still held from the last completed mission before this one begins.
    AwardMissionXpBonus();
    _isMissionComplete = false;
    _currentMissionStep = nullptr;
    _completedObjectives.clear();
    // A record that is already there is kept, so that a resumed mission does not lose its step.
    if (!_missionProgress) CreateMissionProgress();

    // The session holds who was taken along.
    SaveMissionProgress();
    PlayerSession::Save();

    if (auto* tasks = ScreenLayerMissionTasks::_pInstance()) tasks->Configure(_currentMission);
    if (!_currentMission->_pScene().empty()) FrontEndController::LoadScene(_currentMission->_pScene());
}

void MissionController::StartFtueMission() {
    _currentMission = _pMissionPool() ? _pMissionPool()->FindFtueMission() : nullptr;
    if (!_currentMission) return;
    // Made ahead of StartMission, which would otherwise keep the record of an earlier mission.
    CreateMissionProgress();
    StartMission();
}

void MissionController::CreateMissionProgress() {
    _missionProgress = std::make_unique<MissionProgress>();
    if (_currentMission) _missionProgress->_missionId = _currentMission->_pId();
}

void MissionController::OnMissionSceneLoaded(MissionSceneManager* missionSceneManager) {
    _isMissionSceneLoaded = true;
    _missionSceneManager = missionSceneManager;
    // An abandoned run leaves its keys behind, and not every saveable writes over all of its own.
    ForEachSaveable(IsFreshRun() ? &IMissionSaveable::DeleteSaveData : &IMissionSaveable::Load);
    InitialiseMissionProgress();
    SaveNowAndAtFrameEnd();
}

/// True for a mission that has just been chosen, and for one whose earlier launch ended before its scene was ready.
bool MissionController::IsFreshRun() {
    if (_isNewMission) return true;
    // InitialiseMissionProgress sets the flag once the scene has loaded, so a record without it
    // never got that far.
    return HasMissionInProgress() && !_currentMission->_pIsFtue() && !_missionProgress->_hasSentLevelStartAnalyticEvent;
}

void MissionController::InitialiseMissionProgress() {
    if (!_missionProgress) CreateMissionProgress();
    // The flag belongs to the record, so loading a scene again on the same record reports no
    // second start.
    if (!_missionProgress->_hasSentLevelStartAnalyticEvent) {
        ProjectAnalyticFacade::OnLevelStart();
        _missionProgress->_hasSentLevelStartAnalyticEvent = true;
    }
    RestoreTaskList();
    RestoreInventoryLayer();
    // The task list and inventory layer are restored first, so they are in place when the step
    // starts.
    StartMissionStep(_missionProgress->_stepIndex, _missionProgress->_objectiveIndex);
}
