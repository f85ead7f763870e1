/*
 * Ties each value to its name in content. Assets find their values by these strings, so changing
 * one cuts off what is stored under it.
 */
#include "game/meta/data/CharacterData.h"

void CharacterData::Describe(TypeBuilder<CharacterData>& type) {
    type.Field("_maxHealth", &CharacterData::_maxHealth)
        .Field("_moveSpeed", &CharacterData::_moveSpeed)
        .Field("_turnSpeed", &CharacterData::_turnSpeed)
        .Field("_invincibleTime", &CharacterData::_invincibleTime)
        .Field("_damage", &CharacterData::_damage)
        .Field("_attackRange", &CharacterData::_attackRange)
        .Field("_hitPushbackMultiplier", &CharacterData::_hitPushbackMultiplier);
}
