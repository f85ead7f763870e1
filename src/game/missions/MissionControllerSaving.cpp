// The store is committed at the end of every frame and by every flush, and the process may die after any of these. So
// whatever moves between the mission's record and the player's session is written to both before the next one.

#include "engine/content/RecordJson.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/meta/data/GameData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionPool.h"
#include "game/missions/MissionProgress.h"
#include "game/missions/MissionSceneManager.h"
#include "savedata/SaveDataFacade.h"

namespace {

/// Empty when the key is missing or unreadable, which leaves the record's count to go by.
std::vector<int> ReadDoneObjectives() {
    try {
        return RecordJson::Read<std::vector<int>>(
            SaveDataFacade::GetString(MissionController::kDoneObjectivesKey, "[]"));
    } catch (const FormatError&) {
        return {};
    }
}

std::string Written(const MissionProgress& progress) {
    if (progress._heldBackSurvivorInfo.empty()) return RecordJson::Write(progress);
    MissionProgress whole = progress;
    CharacterInfoList& rescued = whole._rescuedSurvivorInfo;
    rescued.insert(rescued.end(), progress._heldBackSurvivorInfo.begin(), progress._heldBackSurvivorInfo.end());
    return RecordJson::Write(whole);
}

/// No mission rescues more than the home base can take in.
void HoldBackExcess(MissionProgress& progress) {
    const GameData* gameData = PlayerSession::_pGameData();
    const auto most = gameData ? gameData->_pMostHomebaseSurvivors() : std::nullopt;
    CharacterInfoList& rescued = progress._rescuedSurvivorInfo;
    if (!most || rescued.size() <= *most) return;
    Log::Warning("{} Mission Progress holds {} rescued survivors: the {} beyond {} are kept in it, out of play",
                 MissionController::DEBUG_LOG_PREFIX, rescued.size(), rescued.size() - *most, *most);
    progress._heldBackSurvivorInfo.assign(rescued.begin() + static_cast<std::ptrdiff_t>(*most), rescued.end());
    rescued.resize(*most);
}

}  // namespace

void MissionController::SaveMissionProgress() {
    // A record that was written after its rewards had been handed over would earn them again.
    if (_isMissionComplete) return;

    ForEachSaveable(&IMissionSaveable::Save);
    if (!_missionProgress) return;
    const std::string json = Written(*_missionProgress);
    SaveDataFacade::SetString(MISSION_PROGRESS_SAVE_KEY, json);
    SaveDataFacade::SetString(kDoneObjectivesKey, RecordJson::Write(_missionProgress->_doneObjectives));
    Log::Info("{} Mission Progress Saved: {}", DEBUG_LOG_PREFIX, json);
}

/// Whoever reported an objective is not finished with it: a pickup has yet to be marked, a survivor to start following.
void MissionController::SaveNowAndAtFrameEnd() {
    SaveMissionProgress();
    PlayerSession::Save();
    _isSaveDue = true;
}

void MissionController::OnFrameEnd() {
    if (!std::exchange(_isSaveDue, false)) return;
    SaveMissionProgress();
    PlayerSession::Save();
}

bool MissionController::TryLoadMissionProgress() {
    const std::string json = SaveDataFacade::GetString(MISSION_PROGRESS_SAVE_KEY);
    if (!_missionProgress || json.empty()) return false;
    try {
        *_missionProgress = RecordJson::Read<MissionProgress>(json);
    } catch (const FormatError& error) {
        Log::Error("{} Mission Progress is unreadable, the stored text is kept under {}: {}", DEBUG_LOG_PREFIX,
                   Engine::Current().Store().KeepAside(MISSION_PROGRESS_SAVE_KEY), error.what());
        return false;
    }
    std::erase(_missionProgress->_rescuedSurvivorInfo, nullptr);
    HoldBackExcess(*_missionProgress);
    _missionProgress->_doneObjectives = ReadDoneObjectives();
    Log::Info("{} Mission Progress Loaded: {}", DEBUG_LOG_PREFIX, json);
    return true;
}

void MissionController::RestoreStoredMission() {
    _missionXpBonus = SaveDataFacade::GetInt(kXpBonusKey);
    _currentMission = nullptr;
    CreateMissionProgress();

    const bool isUnreadable =
        !TryLoadMissionProgress() && !SaveDataFacade::GetString(MISSION_PROGRESS_SAVE_KEY).empty();
    if (isUnreadable || _missionProgress->_isPlayerDead) return DiscardStoredMission();

    if (_missionProgress->_missionId.empty()) {
        // A team without a mission: the last launch ended in the middle of a shutdown.
        if (!PlayerSession::GetCharacterInfosForMission().empty()) PlayerSession::OnMissionEnd();
        return;
    }
    if (!_pMissionPool()) return;

    Mission* mission = _pMissionPool()->FindMission(_missionProgress->_missionId);
    if (!mission || !_missionProgress->Fits(*mission)) {
        Log::Warning("{} Mission Progress fits no mission: {}", DEBUG_LOG_PREFIX, _missionProgress->_missionId);
        return DiscardStoredMission();
    }
    _currentMission = mission;
}

void MissionController::DiscardStoredMission() {
    _missionProgress.reset();
    DeleteStoredProgress();
    PlayerSession::OnMissionEnd();
}

void MissionController::DeleteStoredProgress() {
    SaveDataFacade::DeleteKey(MISSION_PROGRESS_SAVE_KEY);
    SaveDataFacade::DeleteKey(kDoneObjectivesKey);
}

void MissionController::ForEachSaveable(void (IMissionSaveable::*operation)()) {
    if (!_missionSceneManager) return;
    for (const std::vector saveables = _missionSceneManager->_pSceneObjects();
         IMissionSaveable * saveable : saveables) {
        if (saveable) (saveable->*operation)();
    }
}

/// Calls nothing that could flush, so the store holds either the record or its rewards, and never both or neither.
void MissionController::HandOverRewards(int xpBonus) {
    _isMissionComplete = true;
    DeleteStoredProgress();
    _pMissionXpBonus(xpBonus);
    for (const CharacterInfoPtr& survivor : _missionProgress->_rescuedSurvivorInfo) {
        PlayerSession::AddSurvivorToHomebase(survivor);
    }
    PlayerSession::AddSurvivorsOutOfPlay(_missionProgress->_heldBackSurvivorInfo);
    for (const InventorySlot& slot : _missionProgress->_inventory._slots) {
        PlayerSession::AddInventoryItem(slot._itemId, slot._amount);
    }
    PlayerSession::Save();
}

void MissionController::_pMissionXpBonus(int value) {
    _missionXpBonus = value;
    if (value == 0) {
        SaveDataFacade::DeleteKey(kXpBonusKey);
    } else {
        SaveDataFacade::SetInt(kXpBonusKey, value);
    }
}

void MissionController::AwardMissionXpBonus() {
    const int bonus = _missionXpBonus;
    // First, as a save from one of the session's listeners would store the XP beside its key.
    _pMissionXpBonus(0);
    if (bonus <= 0) return;
    PlayerSession::AddPlayerXp(bonus);
    PlayerSession::Save();
}
