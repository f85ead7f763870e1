/*
 * Holds the one progress record of the mission and gives guarded access to its counters, time,
 * phase, rain and finished interactables. ShutdownMission and DiscardStoredMission destroy the
 * record; without it the setters do nothing and the getters return a default. The counters and the
 * time are read when the mission ends, for analytics and the time bonus.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionProgress.h"

std::unique_ptr<MissionProgress> MissionController::_missionProgress;

std::string MissionController::GetMissionName() { return _currentMission ? _currentMission->_pName() : "undefined"; }

void MissionController::OnAmmoCollected(int clipAmmo) {
    if (_missionProgress) _missionProgress->_numAmmoCollected += clipAmmo;
}

void MissionController::OnShotFired() {
    if (_missionProgress) ++_missionProgress->_numShotsFired;
}

void MissionController::OnOutOfAmmo() {
    if (_missionProgress) ++_missionProgress->_numTimesOutOfAmmo;
}

void MissionController::OnAiDeath() {
    if (_missionProgress) ++_missionProgress->_numAiDeaths;
}

eZombiePhase MissionController::GetZombiePhase() {
    return _missionProgress ? _missionProgress->_zombiePhase : eZombiePhase::ONE;
}

void MissionController::SetZombiePhase(eZombiePhase phase) {
    // NOT_SET leaves the phase alone, so CompleteMissionStep can pass on a step's value untested.
    // Repeating the current phase raises no event either.
    if (!HasMissionInProgress() || phase == eZombiePhase::NOT_SET || phase == GetZombiePhase()) return;
    _missionProgress->_zombiePhase = phase;
    _OnZombiePhaseChanged.Raise(phase);
    Log::Info("{} SetZombiePhase -> {}", DEBUG_LOG_PREFIX, EnumName(phase));
}

bool MissionController::IsRaining() { return _missionProgress && _missionProgress->_isRaining; }

void MissionController::SetIsRaining(bool isRaining) {
    if (_missionProgress) _missionProgress->_isRaining = isRaining;
}

float MissionController::TryGetMissionTime() { return _missionProgress ? _missionProgress->_time : 0; }

void MissionController::UpdateMissionTime(float time) {
    // Adds to the total instead of replacing it: 12.0 and a call with 0.5 give 12.5.
    if (_missionProgress) _missionProgress->_time += time;
}

std::optional<Vector3> MissionController::TryGetPlayerPositionFromProgress() {
    // A new mission yields no position even if the record holds one, and neither does a record
    // whose position was never marked valid.
    if (_isNewMission || !HasMissionInProgress() || !_missionProgress->_hasValidPlayerPosition) return std::nullopt;
    return Vector3{_missionProgress->_playerPosX, _missionProgress->_playerPosY, _missionProgress->_playerPosZ};
}

void MissionController::SetPlayerMissionProgressPosition(Vector3 playerPosition) {
    if (HasMissionInProgress()) _missionProgress->SetPlayerPosition(playerPosition);
}

bool MissionController::IsInteractableComplete(std::string_view id) {
    return _missionProgress && std::ranges::count(_missionProgress->_completedInteractables, id) > 0;
}

void MissionController::AddCompletedInteractable(const std::string& id) {
    if (!HasMissionInProgress()) return;
    // Keeps a repeated report from storing the id twice; the log line is written either way.
    if (!IsInteractableComplete(id)) _missionProgress->_completedInteractables.push_back(id);
    Log::Info("{} AddCompletedInteractable -> id: {}", DEBUG_LOG_PREFIX, id);
}

void MissionController::RemoveCompletedInteractable(const std::string& id) {
    if (!_missionProgress) return;
    std::erase(_missionProgress->_completedInteractables, id);
    Log::Info("{} RemoveCompletedInteractable -> id: {}", DEBUG_LOG_PREFIX, id);
}
