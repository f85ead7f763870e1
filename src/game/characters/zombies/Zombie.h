#pragma once

#include <vector>

#include "app/pools/PrefabPool.h"
#include "game/characters/CharacterBase.h"

class CharacterAlive;
class NavMeshAgent;
class ZombieSpawner;

/// The pooled enemy. Each life runs from `OnAllocatedFromPool` to `OnReturnToPool`.
class Zombie : public CharacterBase, public PrefabPool::IPoolCallbacks {
public:
    static void Describe(TypeBuilder<Zombie>& type);

    /// Those out of their pools, corpses included, oldest first.
    static std::vector<Ref<Zombie>>& _pAllZombies() { return _allZombies; }

    void OnInstantiated(PrefabPool* pool) override;
    void OnAllocatedFromPool() override;
    void OnReturnToPool() override;
    void ReturnToPool();

    void TakeDamage(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker) override;
    /// The moment at which an attack animation hits.
    void OnAttack();
    void StartLoopingVoiceAudio();
    void StopLoopingVoiceAudio();
    /// With `isUpdate`, creeps one frame's way towards the mesh; without, jumps there.
    void TeleportToValidPositionOnNavMesh(bool isUpdate);
    void Sink();

    CharacterBase* _pTargetCharacter() const;
    void SetTargetCharacter(CharacterAlive* character);
    ZombieSpawner* _pSpawner() const { return _spawner; }
    void _pSpawner(ZombieSpawner* value);
    /// Someone has fired at this zombie, and the shot has not landed yet.
    bool _pIsTargeted() const { return _isTargeted; }
    void _pIsTargeted(bool value) { _isTargeted = value; }
    /// Still rising out of the ground.
    bool _pIsSpawning() const { return _isSpawning; }
    NavMeshAgent* _pAgent() const { return _agent; }
    eZombieType _pZombieType() const { return _zombieType; }

    Event<> _OnDeath;

private:
    static inline std::vector<Ref<Zombie>> _allZombies;

    eZombieType _zombieType = eZombieType::BASIC;
    Ref<NavMeshAgent> _agent;
    Ref<ZombieSpawner> _spawner;
    bool _isSpawning = false;
    bool _isTargeted = false;
};
