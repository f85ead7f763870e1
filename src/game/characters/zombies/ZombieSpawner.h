#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/missions/MissionController.h"

class Zombie;

/// Raises waves of zombies once a character enters its trigger in the right zombie phase.
class ZombieSpawner : public Component, public MissionController::IMissionSaveable {
public:
    static void Describe(TypeBuilder<ZombieSpawner>& type);

    void Load() override;
    void Save() override;
    void DeleteSaveData() override;

    void OnZombieDeath(Zombie* zombie);

    /// The name that objectives know this spawner by, and its save key.
    const std::string& _pId() const { return _id; }
    /// Those of its zombies that are still about.
    const std::vector<Ref<Zombie>>& _pSpawnedZombies() const { return _spawnedZombies; }
    int _pNumKilled() const { return _numKilled; }
    /// -1 for a cyclic spawner.
    int _pTotalToSpawn() const;

private:
    std::string _id;
    std::vector<Ref<Zombie>> _spawnedZombies;
    int _numKilled = 0;
};
