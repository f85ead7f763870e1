/*
 * Puts the player and the survivors into the home base. The player appears at the spawn point, and
 * the follow camera is aimed at them straight away or once the camera manager reports that it is
 * initialised. Each survivor gets a random place in the spawn area that can be reached on foot
 * from the player's spawn point, and is then set roaming on the same navigation areas.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/data/GameData.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/world/CameraManager.h"

namespace {

// Given to Initialise where a survivor passes the id from their info.
constexpr int kPlayerId = -1;
/// After so many points out of reach, a survivor appears where the player does.
constexpr int kSpawnAttempts = 30;

Vector3 RandomPointIn(const Bounds& bounds) {
    // Shifting the random value by a half centres it on the box: with a width of 10, a value of
    // 0.8 lands 3 units from the centre. The height stays that of the centre.
    const float x = (Random::Value() - 0.5f) * bounds.Size().x;
    const float z = (Random::Value() - 0.5f) * bounds.Size().z;
    return bounds.center + Vector3{x, 0, z};
}

}  // namespace

Vector3 HomeBaseManager::PlayerSpawnPosition() const {
    // Also the starting point of the reachability test for survivors, so it has to lie where a
    // path can begin.
    return _playerSpawnPoint ? _playerSpawnPoint->Position() : Object().Position();
}

void HomeBaseManager::SpawnPlayer() {
    const SceneObject* original = _gameData ? _gameData->_pPlayerPrefab() : nullptr;
    if (!original) return;
    _player = Instantiate(*original, PlayerSpawnPosition(), Quaternion::Identity()).GetComponent<Player>();
    if (!_player) return;
    _player->Initialise(PlayerSession::GetPlayerCharacter(), eBehaviourType::PLAYER_HOME_BASE, kPlayerId);
    if (CameraManager::_pIsInitialised()) {
        AimFollowCamera();
    } else {
        // The camera manager may start later than this component, so aiming waits for its event.
        CameraManager::_OnInitialised.Subscribe(this, &HomeBaseManager::AimFollowCamera);
    }
}

void HomeBaseManager::AimFollowCamera() {
    // One aim is enough; staying subscribed would repeat it at the next initialisation.
    CameraManager::_OnInitialised.Unsubscribe(this);
    CameraManager* cameras = CameraManager::_pInstance();
    // The player may have been destroyed while the event was awaited.
    if (cameras && _player) cameras->ConfigureFollowCamera(&_player->Object());
}

void HomeBaseManager::SpawnSurvivor(const CharacterInfo& info) {
    const SceneObject* original = _gameData ? _gameData->_pSuvivorPrefab() : nullptr;
    if (!original) return;
    auto* survivor =
        Instantiate(*original, FindSurvivorSpawnPosition(), Quaternion::Identity()).GetComponent<Survivor>();
    if (!survivor) return;
    survivor->_pIsScenePlacedSurvivor(false);
    survivor->Initialise(info._character, eBehaviourType::SURVIVOR_ROAM_HOME_BASE, info._id);
    // The same mask as in the spawn search, so the survivor can walk on the ground they were
    // placed on.
    survivor->SetNavAgentLayer(Survivor::kHomeBaseAreaMask);
    survivor->RemovePoiMarker();
}

Vector3 HomeBaseManager::FindSurvivorSpawnPosition() const {
    if (!_spawnArea) return Vector3::Zero();
    NavMeshPath path;
    for (int attempt = 0; attempt < kSpawnAttempts; ++attempt) {
        const Vector3 point = RandomPointIn(_spawnArea->WorldBounds());
        // A path that stops short of the point does not count, or a survivor could be placed where
        // the player cannot get to them.
        if (NavMesh::CalculatePath(PlayerSpawnPosition(), point, Survivor::kHomeBaseAreaMask, path) &&
            path.IsComplete()) {
            // The path's last corner lies on the navigation mesh, while the random point is only
            // at the height of the box's centre.
            return path.corners.back();
        }
    }
    return PlayerSpawnPosition();
}
