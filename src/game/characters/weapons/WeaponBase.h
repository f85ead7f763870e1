#pragma once

#include "engine/scene/Component.h"
#include "game/characters/GameDefines.h"

class CharacterBase;
class ParticleEffect;
class WeaponData;

/// A weapon on a child object of its character. It is wielded while that object is active.
class WeaponBase : public Component {
public:
    static void Describe(TypeBuilder<WeaponBase>& type);

    /// Does not test the magazine: callers ask `_pCanShoot` first.
    virtual void Fire(SceneObject* targetTrans);
    void Reload(bool playSfx);
    void AddAmmo(int amount);
    void SetAmmo(int amount) { _ammo = amount; }
    void Wield();
    void Holster();

    bool _pCanShoot() const;
    bool _pIsHolstered() const;
    int _pAmmo() const { return _ammo; }
    int _pMaxAmmo() const;
    float _pAmmoNormalised() const;
    eWeaponType _pType() const;
    float _pRange() const;
    float _pDamage() const;
    float _pTimeBetweenShots() const;
    SceneObject* _pGunTip() const { return _gunTip; }

protected:
    Ref<WeaponData> _data;
    Ref<SceneObject> _gunTip;
    Ref<CharacterBase> _owner;

private:
    void OnCreate() override;
    void PlaySound(std::string_view soundGroup) const;
    void AnimateOwner(int trigger) const;

    Ref<ParticleEffect> _muzzleFlashPfx;
    int _ammo = 0;
};
