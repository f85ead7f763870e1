/*
 * Ends a mission in one of three ways: won, failed or quit. Winning hands over the rewards, shows
 * and reports the result, then shuts down; quitting shuts down without rewards. Failing only marks
 * the shared progress record as dead and leaves it in place. The shutdown destroys that record and
 * clears the scene manager, so whatever reads either of them has to run before it.
 */
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/characters/player/Player.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "game/meta/data/GameData.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/screens/ScreenDead.h"
#include "game/meta/ui/screens/ScreenMissionComplete.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionProgress.h"
#include "game/missions/MissionSceneManager.h"
#include "savedata/SaveDataFacade.h"

namespace {

// The cast drops fractions: a maximum of 100 with 62.5 left gives 37. Without a scene or a player
// the result is 0.
int DamageTaken(const MissionSceneManager* scene) {
    const Player* player = scene ? scene->_pPlayer() : nullptr;
    return player ? static_cast<int>(player->_pMaxHealth() - player->_pHealth()) : 0;
}

void ShowCompleteScreen(int missionBonus, int timeBonus) {
    ScreenMissionComplete* screen = ScreenMissionComplete::_pInstance();
    if (!screen) return;
    ScreenHelper::ShowScreen(screen, false);
    screen->Configure(missionBonus, timeBonus);
}

}  // namespace

void MissionController::CompleteMission() {
    if (!HasMissionInProgress() || _isMissionComplete || _missionProgress->_isPlayerDead) return;
    const MissionProgress& progress = *_missionProgress;
    Log::Info("{} Mission Complete -> {}", DEBUG_LOG_PREFIX, _currentMission->Name());
    Log::Info("{} Mission Complete: Time taken -> {} ", DEBUG_LOG_PREFIX, NumberText::Format(progress._time));

    const GameData* gameData = PlayerSession::_pGameData();
    const int missionBonus = _currentMission->_pXpCompleteBonus();
    const int timeBonus = gameData ? gameData->GetMissionTimeBonus(progress._time) : 0;
    Log::Info("{} XP: Mission -> {}, Time -> {} ", DEBUG_LOG_PREFIX, missionBonus, timeBonus);
    // Sets _isMissionComplete, after which SaveMissionProgress writes nothing. The sum is stored,
    // so 100 for the mission and 25 for the time wait as 125 XP until AwardMissionXpBonus pays
    // them out.
    HandOverRewards(missionBonus + timeBonus);

    ShowCompleteScreen(missionBonus, timeBonus);
    if (!_currentMission->_pIsFtue()) HomeBaseManager::_pPlayMissionCompleteCutscene(true);
    ProjectAnalyticFacade::OnMissionComplete(progress._time, progress._numAmmoCollected, progress._numShotsFired,
                                             progress._numZombieKills, DamageTaken(_missionSceneManager),
                                             progress._numAiDeaths, progress._numAiZombieKills,
                                             progress._numTimesOutOfAmmo);
    _OnMissionComplete.Raise();
    ShutdownMission();
}

void MissionController::OnMissionFail() {
    if (!HasMissionInProgress()) return;
    MissionProgress& progress = *_missionProgress;
    // From here on OpenObjectives returns nothing, and CompleteObjective and CompleteMission
    // refuse, so a late kill or pickup cannot win a lost mission. RestoreStoredMission discards a
    // record that was saved with this flag.
    progress._isPlayerDead = true;
    ScreenHelper::ShowScreen(ScreenDead::_pInstance(), false);
    HomeBaseManager::_pPlayMissionFailCutscene(true);
    ProjectAnalyticFacade::OnMissionFail(progress._time, progress._numAmmoCollected, progress._numShotsFired,
                                         progress._numZombieKills, progress._numAiDeaths, progress._numAiZombieKills,
                                         progress._numTimesOutOfAmmo);
}

void MissionController::QuitMission() {
    ShutdownMission();
    _OnMissionQuit.Raise();
    // Asks for the static instance because ShutdownMission has already set _missionSceneManager to
    // null.
    if (auto* scene = MissionSceneManager::_pInstance()) scene->ReturnToHomeBase();
}

void MissionController::ShutdownMission() {
    _missionProgress.reset();
    _currentMission = nullptr;
    _currentMissionStep = nullptr;
    _isMissionSceneLoaded = false;
    _completedObjectives.clear();
    // Has to run before _missionSceneManager is cleared, since ForEachSaveable does nothing
    // without it.
    ForEachSaveable(&IMissionSaveable::DeleteSaveData);
    _missionSceneManager = nullptr;

    DeleteStoredProgress();
    PlayerSession::OnMissionEnd();
    SaveDataFacade::Save();
    _OnMissionEnd.Raise();
    Log::Info("{} OnMissionEnd", DEBUG_LOG_PREFIX);
}
