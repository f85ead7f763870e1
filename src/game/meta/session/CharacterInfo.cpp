/*
 * Names the character's fields for storage, and resets the mission-only part of the record once a
 * mission is over.
 */
#include "game/meta/session/CharacterInfo.h"

#include "engine/core/Types.h"
#include "game/characters/GlobalDefines.h"

void CharacterInfo::Describe(TypeBuilder<CharacterInfo>& type) {
    type.Field("_character", &CharacterInfo::_character)
        .Field("_id", &CharacterInfo::_id)
        .Field("_health", &CharacterInfo::_health)
        .Field("_xp", &CharacterInfo::_xp)
        .Field("_level", &CharacterInfo::_level)
        .Field("_weaponType", &CharacterInfo::_weaponType)
        .Field("_ammo", &CharacterInfo::_ammo)
        .Field("_posX", &CharacterInfo::_posX)
        .Field("_posY", &CharacterInfo::_posY)
        .Field("_posZ", &CharacterInfo::_posZ)
        .Field("_hasValidPosition", &CharacterInfo::_hasValidPosition)
        .Field("_behaviour", &CharacterInfo::_behaviour)
        .Field("_isOnMission", &CharacterInfo::_isOnMission)
        .Field("_ammoClips", &CharacterInfo::_ammoClips)
        .Field("_maxHealth", &CharacterInfo::_maxHealth)
        .State("_keptFields", &CharacterInfo::_keptFields);
}

// Reaching the limit exactly is allowed: were it 5, a character with 3 clips could take 2 more but
// not 3.
bool CharacterInfo::CanAddAmmoClips(int numClipsToAdd) const {
    return _ammoClips + numClipsToAdd <= GlobalDefines::MAX_AMMO_CLIPS;
}

void CharacterInfo::OnMissionShutdown() {
    if (IsDead()) Revive();
    _ammoClips = 0;
    _isOnMission = false;
    _behaviour = DEFAULT_BEHAVIOUR;
    // The coordinates keep their old values; only the flag is cleared.
    _hasValidPosition = false;
    _weaponType = DEFAULT_WEAPON;
    // TryGetPlayerAmmo reads this value as nothing stored, so no old magazine count is reported
    // after the mission.
    _ammo = DEFAULT_AMMO;
}
