/*
 * Keeps the magazine of a weapon and plays the sounds, flash and owner animation that go with
 * firing and reloading. The balance values come from the shared WeaponData, while the bullet count
 * belongs to the weapon itself. Clips are not known here: callers decide whether a reload is
 * allowed and count what it costs.
 */
#include "game/characters/weapons/WeaponBase.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "game/Effects.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/weapons/WeaponData.h"

namespace {

constexpr int kFireTrigger = Animator::ParameterId("Fire");
constexpr int kReloadTrigger = Animator::ParameterId("Reload");

}  // namespace

void WeaponBase::Describe(TypeBuilder<WeaponBase>& type) {
    type.Field("_data", &WeaponBase::_data)
        .Field("_gunTip", &WeaponBase::_gunTip)
        .Field("_muzzleFlashPfx", &WeaponBase::_muzzleFlashPfx)
        .State("_ammo", &WeaponBase::_ammo);
}

// The owner is found by searching upwards, so the weapon must already sit under its character when
// it is created.
void WeaponBase::OnCreate() { _owner = Object().GetComponentInParent<CharacterBase>(); }

void WeaponBase::Fire(SceneObject*) {
    --_ammo;
    if (_muzzleFlashPfx) _muzzleFlashPfx->Play();
    PlaySound(_data->_pFireSfx());
    AnimateOwner(kFireTrigger);
}

void WeaponBase::Reload(bool playSfx) {
    // Fills the magazine whatever was left in it. A silent reload skips the animation as well as
    // the sound.
    _ammo = _pMaxAmmo();
    if (!playSfx) return;
    PlaySound(_data->_pReloadSfx());
    AnimateOwner(kReloadTrigger);
}

void WeaponBase::AddAmmo(int amount) {
    // Surplus bullets are lost: with a maximum of 10, adding 5 to 7 gives 10.
    _ammo = std::min(_ammo + amount, _pMaxAmmo());
    PlaySound(_data->_pReloadSfx());
}

void WeaponBase::Wield() { Object().SetActive(true); }

void WeaponBase::Holster() { Object().SetActive(false); }

void WeaponBase::PlaySound(std::string_view soundGroup) const {
    Effects::PlaySoundOnceAt(soundGroup, Object().Position());
}

void WeaponBase::AnimateOwner(int trigger) const {
    if (Animator* animator = _owner ? _owner->_pAnimator() : nullptr) animator->SetTrigger(trigger);
}

bool WeaponBase::_pCanShoot() const { return !_pIsHolstered() && _ammo > 0; }

bool WeaponBase::_pIsHolstered() const { return !Object().IsActiveSelf(); }

int WeaponBase::_pMaxAmmo() const { return _data ? _data->_pMaxAmmo() : 0; }

float WeaponBase::_pAmmoNormalised() const {
    // The casts avoid integer division, which would turn 3 of 12 into 0 instead of 0.25.
    return _data ? static_cast<float>(_ammo) / static_cast<float>(_data->_pMaxAmmo()) : 0;
}

eWeaponType WeaponBase::_pType() const { return _data ? _data->_pType() : eWeaponType::UNDEFINED; }

float WeaponBase::_pRange() const { return _data->_pRange(); }

float WeaponBase::_pDamage() const { return _data->_pDamage(); }

float WeaponBase::_pTimeBetweenShots() const { return _data->_pTimeBetweenShots(); }
