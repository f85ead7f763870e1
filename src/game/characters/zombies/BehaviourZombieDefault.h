#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "game/characters/behaviours/BehaviourBase.h"

class Player;
class Zombie;

/// Walks to the nearest living character, and leaves the scene once the player has left it far behind.
class BehaviourZombieDefault : public BehaviourBase {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[BehaviourZombieDefault] ";
    static constexpr float OUT_OF_RANGE_DIST_SQRD = 1000;
    static constexpr float SIGHT_RANGE_DIST_SQRD = 50;
    /// How long a zombie that has not come near the player yet may take to do so.
    static constexpr float LIFE_TIME = 20;
    static constexpr float UPDATE_TARGET_TIME = 2;

    explicit BehaviourZombieDefault(CharacterBase* owner);
    ~BehaviourZombieDefault() override;

    eBehaviourType _pType() const override { return eBehaviourType::ZOMBIE_DEFAULT; }
    void OnStart() override;
    void OnUpdate() override;
    void OnFinish() override {}

protected:
    virtual void UpdateMove();

    Player* _pPlayer();
    /// Whether the agent can be steered now. One that is off the mesh first creeps back towards it.
    bool PrepareToWalk();

    const Ref<Zombie> _zombie;

private:
    void UpdateFindTarget();
    void UpdateLifeAndOutOfRange();
    void OnDeath();
    bool HasReached(const CharacterBase& target) const;
    bool IsAgentEnabled() const;

    Ref<Player> _player;
    bool _hasSeenPlayer = false;
    float _lifeTimer = 0;
    float _trackTargetTimer = 0;
    NavMeshPath _path;
    float _nextDespawnCheckTime = 0;
};
