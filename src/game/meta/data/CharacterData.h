#pragma once

#include "engine/content/Asset.h"

/// The combat and movement values of one kind of character.
class CharacterData : public DataAsset {
public:
    static void Describe(TypeBuilder<CharacterData>& type);

    float _pMaxHealth() const { return _maxHealth; }
    float _pMoveSpeed() const { return _moveSpeed; }
    float _pTurnSpeed() const { return _turnSpeed; }
    /// Seconds without damage after a hit.
    float _pInvincibleTime() const { return _invincibleTime; }
    float _pDamage() const { return _damage; }
    float _pAttackRange() const { return _attackRange; }
    /// How far a hit pushes a zombie back.
    float _pHitPuchbackMultiplier() const { return _hitPushbackMultiplier; }

private:
    float _maxHealth = 0;
    float _moveSpeed = 0;
    float _turnSpeed = 0;
    float _invincibleTime = 0;
    float _damage = 0;
    float _attackRange = 1;
    float _hitPushbackMultiplier = 1;
};
