#pragma once

#include <string_view>
#include <vector>

#include "app/pools/ObjectPool.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/characters/CharacterBase.h"

class AudioSource;
class CapsuleCollider;
class CharacterAlive;
class NavMeshAgent;
class ZombieSpawner;

/// The pooled enemy. Each life runs from `OnAllocatedFromPool` to `OnReturnToPool`.
class Zombie : public CharacterBase, public PrefabPool::IPoolCallbacks {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[Zombie] ";
    static constexpr float TAKE_DAMAGE_PUSH_BACK_DURATION = 0.25f;
    /// How long a corpse lies before it sinks.
    static constexpr float RETURN_TO_POOL_TIME = 5;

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
    /// A one-shot where the zombie stands. Null when nothing plays.
    AudioSource* PlaySound(std::string_view group) const;
    void Scream();
    void StartLoopingVoiceAudio();
    void StopLoopingVoiceAudio();
    /// With `isUpdate`, creeps one frame's way towards the mesh; without, jumps there.
    void TeleportToValidPositionOnNavMesh(bool isUpdate);
    void Sink();

    /// Enabled, too.
    bool IsAgentOnNavMesh() const;
    void SetAgentEnabled(bool isEnabled);
    /// These two do nothing off the mesh. An agent that is not in control leaves the object to tweens.
    void SetAgentStopped(bool isStopped);
    void SetAgentInControl(bool isInControl);
    void PlaceAgentAtObject();

    CharacterBase* _pTargetCharacter() const { return _targetCharacter; }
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

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDeath(eDamageCause cause, CharacterBase* attacker) override;
    void InitialiseBehaviours() override;
    virtual void DoDeathFx();

    /// All that a hit does but the push-back. False for a corpse.
    bool ReceiveHit(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker);
    void HurtTarget();

private:
    void RiseFromGround();
    void UpdateMovementValues();
    void UpdateCorpse();
    Routine PushBack(Ref<CharacterBase> attacker);
    void SlideAwayFrom(const CharacterBase* attacker);
    void PlayHitSound();
    void Fall(eDamageCause cause);
    int AwardXp(bool isPlayerKill) const;
    void ShowXp(int xp) const;

    static inline std::vector<Ref<Zombie>> _allZombies;

    eZombieType _zombieType = eZombieType::BASIC;
    Ref<NavMeshAgent> _agent;
    Ref<CapsuleCollider> _collider;
    Ref<SceneObject> _redEyes;
    Ref<SceneObject> _fireFx;

    Ref<PrefabPool> _prefabPool;
    Ref<ZombieSpawner> _spawner;
    float _returnToPoolTimer = 0;
    bool _isSpawning = false;
    /// Where the rise out of the ground ends; kept here so that each rise's callback fits without a heap allocation.
    Vector3 _riseSurface;
    bool _isTargeted = false;
    Wait _pushbackStepDelay = WaitSeconds(TAKE_DAMAGE_PUSH_BACK_DURATION);
    ConditionWait _waitUntilAgentIsOnNavMesh = WaitUntil([this] { return IsAgentOnNavMesh(); });
    NavMeshPath _pushBackCheckPath;
    Ref<AudioSource> _voiceAs;
    Ref<AudioSource> _takeDamageAS;
    /// Who has hurt this zombie in its present life.
    std::vector<Ref<CharacterBase>> _killAssisters;
};
