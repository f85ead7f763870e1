/*
 * Finds the record of a survivor by id and reads or changes it in place. Records come from two
 * lists: the session's home base, for those flagged as on the mission, and the rescued ones in the
 * progress record. FindSurvivor searches both; without a current mission or a match it returns
 * null, and its callers then change nothing or return 0 or false.
 */
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionProgress.h"

namespace {

// Entries must not be null: MakeRescuedInfo always supplies a record, and TryLoadMissionProgress
// erases null ones.
CharacterInfo* FindRescued(const MissionProgress& progress, int id) {
    for (const CharacterInfoPtr& info : progress._rescuedSurvivorInfo) {
        if (info->_id == id) return info.get();
    }
    return nullptr;
}

}  // namespace

CharacterInfoList MissionController::GetSurvivorsOnMissionInfo() {
    if (!HasMissionInProgress()) return {};
    CharacterInfoList survivors = PlayerSession::GetCharacterInfosForMission();
    const CharacterInfoList& rescued = _missionProgress->_rescuedSurvivorInfo;
    // Copies pointers, not records, so a change made through the returned list reaches the
    // progress record.
    survivors.insert(survivors.end(), rescued.begin(), rescued.end());
    return survivors;
}

// The flag keeps survivors who stayed at the home base from matching. The pointer is borrowed from
// the list that owns the record, so do not keep it beyond the mission.
CharacterInfo* MissionController::TryGetMissionProgressSurvivorStats(int id) {
    if (!_missionProgress) return nullptr;
    for (const CharacterInfoPtr& info : PlayerSession::GetCharacterInfosForHomebase()) {
        if (info->_isOnMission && info->_id == id) return info.get();
    }
    return FindRescued(*_missionProgress, id);
}

CharacterInfo* MissionController::FindSurvivor(int id) {
    return _currentMission ? TryGetMissionProgressSurvivorStats(id) : nullptr;
}

// Survivors in _heldBackSurvivorInfo are not counted, so they do not help to meet a rescue goal.
int MissionController::GetNumSurvivorsRescued() {
    return HasMissionInProgress() ? static_cast<int>(_missionProgress->_rescuedSurvivorInfo.size()) : 0;
}

void MissionController::UpdateMissionProgressSurvivorHealth(int id, float health) {
    if (CharacterInfo* info = FindSurvivor(id)) info->_health = health;
}

void MissionController::UpdateMissionProgressSurvivorAmmo(int id, int ammo) {
    if (CharacterInfo* info = FindSurvivor(id)) info->_ammo = ammo;
}

// Searches the rescued list only, so an id from the home base team changes nothing.
void MissionController::UpdateMissionProgressSurvivorRescuedPosition(int id, Vector3 position) {
    CharacterInfo* info = HasMissionInProgress() ? FindRescued(*_missionProgress, id) : nullptr;
    if (!info) return;
    info->_hasValidPosition = true;
    info->_posX = position.x;
    info->_posY = position.y;
    info->_posZ = position.z;
}

void MissionController::OnSurvivorStartBehaviour(int id, eBehaviourType behaviour) {
    if (CharacterInfo* info = FindSurvivor(id)) info->_behaviour = behaviour;
}

void MissionController::AddSurvivorMaxHealth(int id) {
    // Fills up completely: 40 of 100 becomes 100.
    if (CharacterInfo* info = FindSurvivor(id)) info->_health = info->_maxHealth;
}

void MissionController::AddSurvivorAmmoClip(int id, int clipAmount) {
    if (CharacterInfo* info = FindSurvivor(id)) info->_ammoClips += clipAmount;
}

void MissionController::RemoveSurvivorAmmoClip(int id) { AddSurvivorAmmoClip(id, -1); }

int MissionController::GetNumSurvivorAmmoClips(int id) {
    const CharacterInfo* info = FindSurvivor(id);
    return info ? info->_ammoClips : 0;
}

// True means that CanAddAmmoClips accepts this many more clips. An unknown id gives false.
bool MissionController::HasMissionSurvivorMaxAmmoClips(int id, int numClipsToAdd) {
    const CharacterInfo* info = FindSurvivor(id);
    return info && info->CanAddAmmoClips(numClipsToAdd);
}
