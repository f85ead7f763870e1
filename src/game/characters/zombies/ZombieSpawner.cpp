/*
 * Brings zombies from the pool into the mission wave by wave. A character at the trigger starts a
 * wave, after which OnFrame makes one spawn attempt per interval and moves on when the wave's
 * attempts are used up. When TryStartWave finds no further wave, Complete ends the spawning.
 * Zombies report back through OnZombieDeath or OnZombieReturned, which keep the list of those
 * still about. A save holds just whether the spawner was active, not the wave or the kills.
 */
#include "game/characters/zombies/ZombieSpawner.h"

#include "app/pools/ObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "foundation/extensions/ListExtensions.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/zombies/Zombie.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/PlaceIds.h"
#include "savedata/SaveDataFacade.h"

namespace {

const std::map<eZombieType, ObjectPool::ePoolType> ZOMBIE_TYPE_TO_POOL{
    {eZombieType::BASIC, ObjectPool::ePoolType::ZOMBIE_BASIC},
    {eZombieType::FAST, ObjectPool::ePoolType::ZOMBIE_FAST},
    {eZombieType::TANK, ObjectPool::ePoolType::ZOMBIE_TANK},
    {eZombieType::STINKER, ObjectPool::ePoolType::ZOMBIE_STINKER},
};

void MakeRoomForOneZombie() {
    const auto& zombies = Zombie::_pAllZombies();
    // At the cap, the first zombie in the list goes back to its pool, so that the new one can
    // still come.
    if (std::ssize(zombies) >= GlobalDefines::MAX_ZOMBIES && zombies.front()) zombies.front()->ReturnToPool();
}

Zombie* TakeZombieFor(const ZombieSpawner::ZombieWave& wave) {
    const auto pool = ZOMBIE_TYPE_TO_POOL.find(wave._zombieType);
    if (!ObjectPool::_pExists() || pool == ZOMBIE_TYPE_TO_POOL.end()) return nullptr;
    const SceneObject* point = CollectionExtensions::GetRandom(wave._spawnPoints);
    if (!point) return nullptr;
    SceneObject* object =
        ObjectPool::_pInstance()->AllocateFromPool(pool->second, point->Position(), point->Rotation());
    return object ? object->GetComponent<Zombie>() : nullptr;
}

}  // namespace

void ZombieSpawner::ZombieWave::Describe(TypeBuilder<ZombieWave>& type) {
    type.Field("_zombieType", &ZombieWave::_zombieType)
        .Field("_amount", &ZombieWave::_amount)
        .Field("_interval", &ZombieWave::_interval)
        .Field("_startDelay", &ZombieWave::_startDelay)
        .Field("_debugColour", &ZombieWave::_debugColour)
        .Field("_spawnPoints", &ZombieWave::_spawnPoints);
}

void ZombieSpawner::Describe(TypeBuilder<ZombieSpawner>& type) {
    type.Field("_id", &ZombieSpawner::_id)
        .Field("_isCyclic", &ZombieSpawner::_isCyclic)
        .Field("_zombiePhase", &ZombieSpawner::_zombiePhase)
        .Field("_spawnWaves", &ZombieSpawner::_spawnWaves)
        .Field("_onWaveStart", &ZombieSpawner::_onWaveStart)
        .Field("_onWaveEnd", &ZombieSpawner::_onWaveEnd)
        .Field("_onZombieKilled", &ZombieSpawner::_onZombieKilled)
        .Field("_onAllZombiesKilled", &ZombieSpawner::_onAllZombiesKilled)
        .Field("_onComplete", &ZombieSpawner::_onComplete);
}

void ZombieSpawner::OnCreate() {
    EnsureId();
    _interactionTriggerBegin = Object().GetComponentInChildren<InteractionTrigger>();
    if (_interactionTriggerBegin) {
        // Staying counts as well as entering, so a character already inside when the right phase
        // begins still starts the wave.
        _interactionTriggerBegin->_OnCharacterEnter.Subscribe(this, &ZombieSpawner::OnCharacterInteraction);
        _interactionTriggerBegin->_OnCharacterStay.Subscribe(this, &ZombieSpawner::OnCharacterInteraction);
    }
    _totalToSpawn = SumOfWaves();
}

void ZombieSpawner::EnsureId() {
    // An id given in content is kept. The save methods call this too, so they have a key even if
    // they run before OnCreate.
    if (!_id.empty()) return;
    _id = fmt::format("SPAWNER_{}_{}", Scenes::Active().Name(), PlaceIds::InteractableId(Object().Position()));
}

int ZombieSpawner::_pTotalToSpawn() const { return _isCyclic ? -1 : SumOfWaves(); }

int ZombieSpawner::SumOfWaves() const {
    int sum = 0;
    for (const ZombieWave& wave : _spawnWaves) sum += wave._amount;
    return sum;
}

void ZombieSpawner::OnCharacterInteraction(CharacterBase*) {
    if (!MissionSceneManager::_pInstance() || _isSpawning) return;
    // TryStartWave has to be tested last, because it already switches to the next wave and must
    // not do so in the wrong phase.
    if (MissionController::GetZombiePhase() != _zombiePhase || !TryStartWave()) return;
    _isSpawning = true;
    _onWaveStart.Raise();
}

bool ZombieSpawner::TryStartWave() {
    if (_spawnWaves.empty()) return false;
    if (_currentWaveIndex != kNoWave) _onWaveEnd.Raise();
    // Before the first wave the index is -1, so -1 + 1 selects wave 0. With three waves, index 2
    // gives 3 >= 3, and a cyclic spawner goes back to 0 while any other stops.
    const bool wasLast = _currentWaveIndex + 1 >= std::ssize(_spawnWaves);
    if (wasLast && !_isCyclic) return false;

    _currentWaveIndex = wasLast ? 0 : _currentWaveIndex + 1;
    _currentWave = &_spawnWaves[_currentWaveIndex];
    _numZombiesSpawnThisWave = 0;
    _waveStartTime = Time::Now() + _currentWave->_startDelay;
    Log::Info("{} {} StartWave: {}", DEBUG_LOG_PREFIX, _id, _currentWaveIndex);
    return true;
}

void ZombieSpawner::OnFrame() {
    if (!_isSpawning || !_currentWave || MissionController::_pIsMissionComplete()) return;
    const Player* player = MissionSceneManager::CurrentPlayer();
    if (!player || !IsAttemptDue()) return;

    if (_numZombiesSpawnThisWave < _currentWave->_amount) {
        SpawnZombie();
        // Counted even if no zombie came, or a pool with nothing to give would hold up the wave
        // for good.
        ++_numZombiesSpawnThisWave;
        _nextSpawnTime = Time::Now() + _currentWave->_interval;
    } else if (!_isCyclic || IsPlayerNear(*player)) {
        // A cyclic spawner wraps round to its first wave, so it doesn't get to Complete.
        if (!TryStartWave()) Complete();
    }
}

bool ZombieSpawner::IsAttemptDue() const {
    // The interval also runs after a wave's last attempt. With an interval of 2 and a next wave
    // delayed by 3, at least 5 seconds pass between that attempt and the next wave's first.
    if (Time::Now() < _waveStartTime || Time::Now() < _nextSpawnTime) return false;
    // A change of phase pauses the wave with its counts intact, and it goes on when the phase fits
    // again.
    return _zombiePhase == eZombiePhase::NOT_SET || _zombiePhase == MissionController::GetZombiePhase();
}

bool ZombieSpawner::IsPlayerNear(const CharacterBase& player) const {
    if (!_interactionTriggerBegin) return true;
    const Vector3 trigger = _interactionTriggerBegin->Object().Position();
    return Vector3::Distance(player._pPosition(), trigger) <= MAX_PLAYER_DIST_TO_SPAWN;
}

void ZombieSpawner::SpawnZombie() {
    MakeRoomForOneZombie();
    Zombie* zombie = TakeZombieFor(*_currentWave);
    if (!zombie) return;
    zombie->_pSpawner(this);
    zombie->StartBehaviour(eBehaviourType::ZOMBIE_DEFAULT);
    Extensions::AddExclusive(_spawnedZombies, zombie);
    _isEmptiedWithoutKill = false;
}

void ZombieSpawner::Complete() {
    _isSpawning = false;
    _onComplete.Raise();
    // Makes up for the report that OnZombieReturned held back while waves were still to come.
    if (_isEmptiedWithoutKill) MissionController::OnSpawnerEmptied(this);
}

void ZombieSpawner::OnZombieDeath(Zombie* zombie) {
    // Taking the zombie off the list keeps a second report of the same death from counting again.
    if (std::erase(_spawnedZombies, zombie) > 0) ++_numKilled;
    _onZombieKilled.Raise();
    if (_numKilled >= _totalToSpawn) _onAllZombiesKilled.Raise();
}

void ZombieSpawner::OnZombieReturned(Zombie* zombie) {
    // Nothing is erased for a zombie that was killed, as OnZombieDeath has already removed it, so
    // a corpse going back to the pool doesn't count as a living one.
    if (std::erase(_spawnedZombies, zombie) == 0 || !_spawnedZombies.empty()) return;
    _isEmptiedWithoutKill = true;
    if (!_isSpawning) MissionController::OnSpawnerEmptied(this);
}

void ZombieSpawner::Save() {
    EnsureId();
    SaveDataFacade::SetBool(_id, _isSpawning);
}

/// The player may have touched the trigger while the scene was still being set up. A spawner stored as idle then
/// forgets that wave, or its trigger could never start it again.
void ZombieSpawner::Load() {
    EnsureId();
    // With no stored value the spawner keeps the state it has.
    if (!SaveDataFacade::HasKey(_id)) return;
    _isSpawning = SaveDataFacade::GetBool(_id);
    if (!_isSpawning) {
        _currentWaveIndex = kNoWave;
    } else if (TryStartWave()) {
        _onWaveStart.Raise();
    }
}

void ZombieSpawner::DeleteSaveData() {
    EnsureId();
    SaveDataFacade::DeleteKey(_id);
}
