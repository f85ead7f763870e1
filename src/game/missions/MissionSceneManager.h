#pragma once

#include <string_view>
#include <vector>

#include "app/startup/InitialisationProxy.h"
#include "engine/scene/Component.h"
#include "game/missions/MissionController.h"

class GameData;
class MissionObjectiveLocation;
class Pickup;
class Player;
class Survivor;
class ZombieSpawner;

/// Sets a mission scene up as a start-up job: gathers its objects, brings in the player and the team, and tells the
/// mission controller. Then it keeps the record's time and position, and at the end leads home.
class MissionSceneManager : public Component, public InitialisationProxy::ITarget {
public:
    using IMissionSaveable = MissionController::IMissionSaveable;
    using IMissionPOI = MissionController::IMissionPOI;

    static constexpr char DEBUG_LOG_PREFIX[] = "[MissionSceneManager] ";
    static constexpr float SAVE_PLAYER_POSITION_INTERVAL = 0.5f;
    static constexpr float ASSIST_SURVIVOR_SPAWN_RADIUS = 3;

    static void Describe(TypeBuilder<MissionSceneManager>& type);

    static MissionSceneManager* _pInstance() { return _sInstance; }
    /// Null outside a mission scene, and until the scene has spawned one.
    static Player* CurrentPlayer() { return _sInstance ? _sInstance->_pPlayer() : nullptr; }
    /// The scene is ready, and its saveables have been loaded.
    static bool _pIsInitialised() { return _sIsInitialised; }
    static inline Event<> _OnInitialised;

    void ReturnToHomeBase();
    void RemovePickup(Pickup* pickup);
    void RemoveSceneObject(IMissionSaveable* sceneObject);
    void SetAndActivateMissionPOIById(std::string_view id, bool pauseGame);

    Player* _pPlayer() const { return _player; }
    /// An entry of any of these lists reads as null once its object is destroyed.
    const std::vector<Ref<IMissionSaveable>>& _pSceneObjects() const { return _sceneObjects; }
    const std::vector<Ref<MissionObjectiveLocation>>& _pMissionLocations() const { return _missionLocations; }
    const std::vector<Ref<ZombieSpawner>>& _pZombieSpawners() const { return _zombieSpawners; }
    const std::vector<Ref<Survivor>>& _pSurvivorsAssistingOnMission() const { return _survivorsAssistingOnMission; }
    const std::vector<Ref<Pickup>>& _pAmmoPickups() const { return _ammoPickups; }
    const std::vector<Ref<Pickup>>& _pResourcePickups() const { return _resourcePickups; }

    void OnStartInitialising() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void GatherSceneObjects();
    const SceneObject& StartPoint() const;
    void SpawnPlayer();
    Routine SpawnHomebaseSurvivors(std::function<void()> onComplete);
    void SpawnSurvivor(const CharacterInfo& info, Vector3 position);
    void OnSceneReady();
    void OnMissionComplete();

    static inline Ref<MissionSceneManager> _sInstance;
    static inline bool _sIsInitialised = false;

    Ref<SceneObject> _playerStartPoint;
    Ref<Player> _player;
    Ref<GameData> _gameData;
    std::vector<Ref<IMissionSaveable>> _sceneObjects;
    std::vector<Ref<IMissionPOI>> _missionPOIs;
    std::vector<Ref<ZombieSpawner>> _zombieSpawners;
    std::vector<Ref<MissionObjectiveLocation>> _missionLocations;
    /// Sorted by kind once, as survivors look through the ammunition every frame.
    std::vector<Ref<Pickup>> _ammoPickups;
    std::vector<Ref<Pickup>> _resourcePickups;
    std::vector<Ref<Survivor>> _survivorsAssistingOnMission;
    Ref<IMissionPOI> _activeMissionPOI;
    float _nextSavePlayerPositionTime = 0;
};
