#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Routine.h"
#include "game/characters/zombies/BehaviourZombieAttack.h"

/// Charges to where the target stood when the attack began, and strikes there.
class BehaviourZombieAttackTank : public BehaviourZombieAttack {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[BehaviourZombieAttackTank] ";

    using BehaviourZombieAttack::BehaviourZombieAttack;

    void OnStart() override;
    void OnUpdate() override;
    void OnFinish() override;

private:
    Routine Charge();

    NavMeshPath _chargePath;
    RoutineHandle _charge;
};
