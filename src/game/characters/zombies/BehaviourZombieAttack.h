#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/characters/behaviours/BehaviourBase.h"

class Zombie;

/// Lunges at the target and falls back. The damage comes with an event of the attack clip, or with the touch.
class BehaviourZombieAttack : public BehaviourBase {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[BehaviourZombieAttack] ";
    static constexpr float kMaxLungeDistance = 5;

    explicit BehaviourZombieAttack(CharacterBase* owner);

    eBehaviourType _pType() const override { return eBehaviourType::ZOMBIE_ATTACK; }
    void OnStart() override;
    void OnUpdate() override;
    void OnFinish() override;

    void Finish();

protected:
    /// The attack's clip and its sound.
    void Strike();
    void Face(const CharacterBase& target, float rate);

    const Ref<Zombie> _zombie;

private:
    void Lunge(Vector3 point);
    void SetAttackingFlag(bool isAttacking);

    Tween _attackSequence;
};
