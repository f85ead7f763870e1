/*
 * Sends a starting player on by the first condition that holds: no character leads to character
 * select, an active mission is started, an unfinished opening tutorial module leads to its
 * mission, and otherwise the home base is loaded.
 */
#include "game/meta/homebase/FrontEndController.h"

#include "app/scenes/DefaultSceneLoader.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/screens/ScreenLoading.h"
#include "game/missions/MissionController.h"

void FrontEndController::LoadScene(const std::string& sceneName) {
    // The loading screen goes up first, so that it already covers the view when the scene is
    // replaced.
    ScreenHelper::ShowScreen(ScreenLoading::_pInstance(), false);
    DefaultSceneLoader::LoadLevel(sceneName);
}

void FrontEndController::OnCreate() {
    // The order matters: a player without a character has to choose one even when a mission is
    // active.
    if (!PlayerSession::_pHasSelectedCharacter()) {
        LoadScene(GlobalDefines::SCENE_NAME_CHARACTER_SELECT);
    } else if (MissionController::_pIsMissionActive()) {
        MissionController::StartMission();
    } else if (!FtueController::IsModuleComplete(FtueController::eModuleType::PLAYER_START)) {
        MissionController::StartFtueMission();
    } else {
        LoadScene(GlobalDefines::SCENE_NAME_HOME_BASE);
    }
}
