#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Types.h"
#include "game/characters/GameDefines.h"

/// The balance values and sound groups of one kind of weapon.
class WeaponData : public DataAsset {
public:
    static void Describe(TypeBuilder<WeaponData>& type);

    eWeaponType _pType() const { return _type; }
    const std::string& _pFireSfx() const { return _fireSfx; }
    const std::string& _pReloadSfx() const { return _reloadSfx; }
    /// Bullets in a magazine.
    int _pMaxAmmo() const { return _maxAmmo; }
    /// The reach of aiming and firing. A bullet flies on beyond it.
    float _pRange() const { return _range; }
    float _pDamage() const { return _damage; }
    float _pTimeBetweenShots() const { return _timeBetweenShots; }

private:
    eWeaponType _type = eWeaponType::PISTOL;
    std::string _fireSfx;
    std::string _reloadSfx;
    int _maxAmmo = 0;
    float _range = 0;
    float _damage = 0;
    float _timeBetweenShots = 0;
};
