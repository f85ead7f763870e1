#include <limits>

#include "app/startup/KorviScriptableObjectReference.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "foundation/extensions/VectorExtensions.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/GameData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/screens/ScreenMission.h"
#include "game/missions/MissionObjectiveLocation.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/Pickup.h"
#include "presentation/audio/SoundFacade.h"

namespace {

constexpr int kNoId = -1;
/// Real seconds, after which a companion appears where the player stands.
constexpr float kSpawnSearchTime = 1;

/// Metres within which a saved position must be reachable. In a scene without walkable ground, anywhere is.
constexpr float kSavedPositionReach = 2;
/// Metres from the mesh within which a saved position is kept as it is.
constexpr float kOnTheGround = 0.1f;

/// Where a player saved at `position` goes on, or none when it could not have been walked to from `start`. A spoilt
/// save could put the player out of the world, on ground cut off from everything that is left to do, or inside a prop,
/// where the player could not move. Off the mesh, the player goes to the nearest walkable ground, clear of colliders.
std::optional<Vector3> GroundNear(Vector3 position, Vector3 start) {
    const bool hasGround = NavMesh::NearestPoint({}, std::numeric_limits<float>::infinity()).has_value();
    if (!hasGround) return position;
    if (!NavMesh::IsReachableIgnoringObstacles(start, position, NavMesh::kAllAreas, kSavedPositionReach))
        return std::nullopt;
    // The mesh under crates and doors counts: they are not yet as they were left, and may stand where the player did.
    if (NavMesh::IsReachableIgnoringObstacles(start, position, NavMesh::kAllAreas, kOnTheGround)) return position;
    return NavMesh::NearestPoint(position, kSavedPositionReach);
}

/// One try at a random point near `centre` from which there is a way to it.
std::optional<Vector3> TryPointAround(Vector3 centre, float radius, NavMeshPath& path) {
    const Vector3 candidate = centre + Extensions::XYtoXZ(Random::InsideUnitCircle()) * radius;
    const std::optional<Vector3> onMesh = NavMesh::NearestPoint(candidate, std::numeric_limits<float>::infinity());
    if (onMesh && NavMesh::CalculatePath(*onMesh, centre, NavMesh::kAllAreas, path) && path.IsComplete())
        return candidate;
    return std::nullopt;
}

}  // namespace

void MissionSceneManager::OnStartInitialising() {
    _pInitialisationState(InitialisationState::INITIALISING);
    GatherSceneObjects();
    int waiting = 0;
    for (Survivor* survivor : Scenes::FindComponents<Survivor>(Inactive::Include)) {
        if (survivor) survivor->Initialise(eCharacterType::UNDEFINED, eBehaviourType::SURVIVOR_WAIT_FOR_RESCUE, kNoId);
        if (survivor && survivor->_pIsWaitingForRescue()) ++waiting;
    }
    MissionController::ReadyForRescues(waiting);
    if (SoundFacade::_pExists()) SoundFacade::_pInstance()->PlayLoopingSFX(GlobalDefines::AUDIO_GROUP_ZOMBIE_AMBIENCE);

    SpawnPlayer();
    if (!_player) {
        Log::Error("{}The mission cannot start without {}", DEBUG_LOG_PREFIX, _gameData ? "a player" : "game data");
        _pInitialisationState(InitialisationState::FINISHED);
        MissionController::QuitMission();
        return;
    }
    StartRoutine(SpawnHomebaseSurvivors([this] { OnSceneReady(); }));
}

void MissionSceneManager::GatherSceneObjects() {
    _gameData = KorviScriptableObjectReference::GetScriptableObject<GameData>();
    _sceneObjects = Scenes::FindComponents<IMissionSaveable>();
    _missionPOIs = Scenes::FindComponents<IMissionPOI>();
    _zombieSpawners = Scenes::FindComponents<ZombieSpawner>();
    _missionLocations = Scenes::FindComponents<MissionObjectiveLocation>();
    for (Pickup* pickup : Scenes::FindComponents<Pickup>()) {
        if (pickup->_pItemType() == eItemType::AMMO) _ammoPickups.emplace_back(pickup);
        if (pickup->_pItemType() == eItemType::RESOURCE) _resourcePickups.emplace_back(pickup);
    }
}

const SceneObject& MissionSceneManager::StartPoint() const { return _playerStartPoint ? *_playerStartPoint : Object(); }

void MissionSceneManager::SpawnPlayer() {
    const SceneObject* original = _gameData ? _gameData->_pPlayerPrefab() : nullptr;
    if (!original) return;
    _player = Instantiate(*original, StartPoint().Position(), StartPoint().Rotation()).GetComponent<Player>();
    if (!_player) return;

    _player->Initialise(PlayerSession::GetPlayerCharacter(), eBehaviourType::PLAYER_MISSION_DEFAULT, kNoId);
    if (const std::optional<Vector3> saved = MissionController::TryGetPlayerPositionFromProgress()) {
        if (const std::optional<Vector3> ground = GroundNear(*saved, StartPoint().Position())) {
            _player->TeleportToPositionAndRotation(*ground, std::nullopt, true);
        } else {
            Log::Warning("{}The saved position ({}, {}, {}) cannot be reached: the player starts at the start point",
                         DEBUG_LOG_PREFIX, saved->x, saved->y, saved->z);
        }
    }
    _player->SetCameraTrackerPosition(_player->_pPosition());
    // The team takes some frames to arrive, and until then crates, doors and checkpoints are not yet as they were left.
    _player->ToggleCharacterController(false);
}

Routine MissionSceneManager::SpawnHomebaseSurvivors(std::function<void()> onComplete) {
    const CharacterInfoList team = PlayerSession::GetCharacterInfosForMission();
    NavMeshPath path;
    for (const CharacterInfoPtr& info : team) {
        std::optional<Vector3> point;
        float elapsed = 0;
        while (!point) {
            point = TryPointAround(_player->_pPosition(), ASSIST_SURVIVOR_SPAWN_RADIUS, path);
            elapsed += Time::UnscaledDelta();
            if (elapsed > kSpawnSearchTime) point = _player->_pPosition();
            co_await NextFrame();
        }
        SpawnSurvivor(*info, *point);
    }
    onComplete();
}

void MissionSceneManager::SpawnSurvivor(const CharacterInfo& info, Vector3 position) {
    const SceneObject* original = _gameData->_pSuvivorPrefab();
    auto* survivor =
        original ? Instantiate(*original, position, StartPoint().Rotation()).GetComponent<Survivor>() : nullptr;
    if (!survivor) return;
    _survivorsAssistingOnMission.emplace_back(survivor);
    survivor->_pIsScenePlacedSurvivor(false);
    survivor->Initialise(info._character, eBehaviourType::SURVIVOR_MISSION_DEFAULT, info._id);
}

void MissionSceneManager::OnSceneReady() {
    ScreenHelper::ShowScreen(ScreenMission::_pInstance(), false);
    MissionController::OnMissionSceneLoaded(this);
    _player->ToggleCharacterController(true);
    _sIsInitialised = true;
    _OnInitialised.Raise();
    _pInitialisationState(InitialisationState::FINISHED);
}
