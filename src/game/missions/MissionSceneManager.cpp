/*
 * Runs a mission scene from creation to the return home. While the scene lives, each frame feeds
 * the mission controller with the player's position, at intervals, and with the elapsed time until
 * the mission is complete. Completion stops the time, and the way home starts it again. The
 * instance pointer, the ready flag and the character lists are static, so they outlive the scene
 * object and are reset when it is destroyed.
 */
#include "game/missions/MissionSceneManager.h"

#include <algorithm>

#include "app/pools/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/homebase/FrontEndController.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/Pickup.h"
#include "presentation/audio/SoundFacade.h"

void MissionSceneManager::Describe(TypeBuilder<MissionSceneManager>& type) {
    type.Field("_playerStartPoint", &MissionSceneManager::_playerStartPoint);
}

void MissionSceneManager::OnCreate() {
    // The first manager keeps the role; a later one does not replace it.
    if (!_sInstance) _sInstance = this;
    MissionController::_OnMissionComplete.Subscribe(this, &MissionSceneManager::OnMissionComplete);
    if (SoundFacade::_pExists()) SoundFacade::_pInstance()->PlayMusic(GlobalDefines::AUDIO_MUSIC_MISSION);
}

void MissionSceneManager::OnFrame() {
    // No position is saved before the player is spawned. After a save at 10.0 the next one comes
    // on the first frame past 10.5.
    if (_player && Time::Now() > _nextSavePlayerPositionTime) {
        MissionController::SetPlayerMissionProgressPosition(_player->_pPosition());
        _nextSavePlayerPositionTime = Time::Now() + SAVE_PLAYER_POSITION_INTERVAL;
    }
    if (!MissionController::_pIsMissionComplete()) MissionController::UpdateMissionTime(Time::Delta());
}

void MissionSceneManager::OnDestroy() {
    _sIsInitialised = false;
    Zombie::_pAllZombies().clear();
    CharacterAlive::_pAllAlive().clear();
    // Only the manager that holds the role gives it up.
    if (_sInstance == this) _sInstance = nullptr;
}

void MissionSceneManager::OnMissionComplete() {
    Time::SetScale(0);
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_VOX_MISSION_COMPLETE);
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_MISSION_COMPLETE);
}

void MissionSceneManager::ReturnToHomeBase() {
    Time::SetScale(1);
    if (SoundFacade::_pExists()) SoundFacade::_pInstance()->StopAllLoopingAudio();
    if (auto* cameras = CameraManager::_pInstance()) cameras->ConfigureFollowCamera(nullptr);
    if (ObjectPool::_pExists()) ObjectPool::_pInstance()->ReturnAllPools();
    FrontEndController::LoadScene(GlobalDefines::SCENE_NAME_HOME_BASE);
}

void MissionSceneManager::RemovePickup(Pickup* pickup) {
    // Erasing from a list that lacks the pickup does nothing, so its kind need not be checked.
    std::erase(_ammoPickups, pickup);
    std::erase(_resourcePickups, pickup);
}

void MissionSceneManager::RemoveSceneObject(IMissionSaveable* sceneObject) { std::erase(_sceneObjects, sceneObject); }

void MissionSceneManager::SetAndActivateMissionPOIById(std::string_view id, bool pauseGame) {
    const auto found =
        std::ranges::find_if(_missionPOIs, [id](const IMissionPOI* poi) { return poi && poi->_pId() == id; });
    _activeMissionPOI = found == _missionPOIs.end() ? nullptr : *found;
    // An unknown id leaves before the time is stopped, since no callback would come to start it
    // again.
    if (!_activeMissionPOI) return;

    if (pauseGame) Time::SetScale(0);
    // The callback may run after this manager is gone, so it holds a Ref and tests it before
    // touching the member.
    _activeMissionPOI->OnActivatePOICamera([self = Ref(this)] {
        Time::SetScale(1);
        if (self) self->_activeMissionPOI = nullptr;
    });
}
