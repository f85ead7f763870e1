#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "game/missions/MissionController.h"

class CharacterBase;
class InteractionTrigger;
class Zombie;

/// Raises waves of zombies once a character enters its trigger in the right zombie phase.
class ZombieSpawner : public Component, public MissionController::IMissionSaveable {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ZombieSpawner] ";
    /// A cyclic spawner starts no wave while the player is farther than this from its trigger.
    static constexpr float MAX_PLAYER_DIST_TO_SPAWN = 50;

    struct ZombieWave {
        static void Describe(TypeBuilder<ZombieWave>& type);

        eZombieType _zombieType = eZombieType::BASIC;
        int _amount = 0;
        float _interval = 0;
        float _startDelay = 0;
        Color _debugColour{1, 1, 1, 1};
        std::vector<Ref<SceneObject>> _spawnPoints;
    };

    static void Describe(TypeBuilder<ZombieSpawner>& type);

    void Load() override;
    void Save() override;
    void DeleteSaveData() override;

    void OnZombieDeath(Zombie* zombie);
    /// One that goes back to its pool alive is no kill, but must not hold up an objective.
    void OnZombieReturned(Zombie* zombie);

    /// The name that objectives know this spawner by, and its save key.
    const std::string& _pId() const { return _id; }
    /// Those of its zombies that are still about.
    const std::vector<Ref<Zombie>>& _pSpawnedZombies() const { return _spawnedZombies; }
    int _pNumKilled() const { return _numKilled; }
    /// -1 for a cyclic spawner.
    int _pTotalToSpawn() const;

private:
    static constexpr int kNoWave = -1;

    void OnCreate() override;
    void OnFrame() override;

    void EnsureId();
    void OnCharacterInteraction(CharacterBase* character);
    bool TryStartWave();
    void SpawnZombie();
    void Complete();
    bool IsAttemptDue() const;
    bool IsPlayerNear(const CharacterBase& player) const;
    int SumOfWaves() const;

    std::string _id;
    bool _isCyclic = false;
    eZombiePhase _zombiePhase = eZombiePhase::ONE;
    std::vector<ZombieWave> _spawnWaves;
    BoundEvent _onWaveStart;
    BoundEvent _onWaveEnd;
    BoundEvent _onZombieKilled;
    BoundEvent _onAllZombiesKilled;
    BoundEvent _onComplete;

    Ref<InteractionTrigger> _interactionTriggerBegin;
    bool _isSpawning = false;
    float _nextSpawnTime = 0;
    float _waveStartTime = 0;
    int _currentWaveIndex = kNoWave;
    const ZombieWave* _currentWave = nullptr;
    /// Attempts, whether or not a zombie came of them.
    int _numZombiesSpawnThisWave = 0;
    int _numKilled = 0;
    int _totalToSpawn = 0;
    std::vector<Ref<Zombie>> _spawnedZombies;
    /// The list was emptied by a return to the pool, and no zombie has been spawned since.
    bool _isEmptiedWithoutKill = false;
};
