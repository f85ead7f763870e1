/*
 * Binds the balance values and sound names to named fields, through which an asset can fill
 * members that weapons only read.
 */
#include "game/characters/weapons/WeaponData.h"

void WeaponData::Describe(TypeBuilder<WeaponData>& type) {
    type.Field("_type", &WeaponData::_type)
        .Field("_fireSfx", &WeaponData::_fireSfx)
        .Field("_reloadSfx", &WeaponData::_reloadSfx)
        .Field("_maxAmmo", &WeaponData::_maxAmmo)
        .Field("_range", &WeaponData::_range)
        .Field("_damage", &WeaponData::_damage)
        .Field("_timeBetweenShots", &WeaponData::_timeBetweenShots);
}
