#pragma once

#include "engine/scene/Routine.h"
#include "game/characters/zombies/BehaviourZombieDefault.h"

/// Walks to within charging distance, and announces the charge with a scream.
class BehaviourZombieDefaultTank : public BehaviourZombieDefault {
public:
    enum class eState { NULL_, MOVE_TO_CHARGE_FROM_POS, CHARGE_BEGIN };

    static constexpr char DEBUG_LOG_PREFIX[] = "[BehaviourZombieDefaultTank] ";
    static constexpr float CHARGE_FROM_DIST = 8;

    using BehaviourZombieDefault::BehaviourZombieDefault;

    void OnStart() override;
    void OnFinish() override;

private:
    void UpdateMove() override;

    void SwitchState(eState state);
    /// True once the target is within `stopDistance`.
    bool MoveTowards(const CharacterBase& target, float stopDistance);
    Routine ScreamThenAttack();

    eState _state = eState::NULL_;
    RoutineHandle _scream;
};
