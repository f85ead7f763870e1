/*
 * Chooses, draws, loads and fires the weapon in hand. FireAtZombieAhead uses the fire point and
 * the weapon without testing them, so IsReadyToFire must hold before it is called. It then makes
 * the zombie it finds the target, fires through FireWeapon and sets the time for which
 * IsReadyToFire waits.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/CameraExtensions.h"
#include "game/characters/CharacterAlive.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/zombies/Zombie.h"
#include "game/missions/world/CameraManager.h"

namespace {

// The sweep has this radius, so a zombie slightly beside the exact line ahead is still hit.
constexpr float kLineOfFireRadius = 0.25f;

}  // namespace

bool CharacterAlive::_pCanShoot() const {
    return _currentWeapon && !_isTakingDamage && !_pIsUsingItem() && _currentWeapon->_pCanShoot();
}

void CharacterAlive::EquipWeapon(eWeaponType type, bool isReload, bool playReloadSfx) {
    HolsterWeapon();
    const auto found = std::ranges::find(_weapons, type, [](const auto& weapon) { return weapon->_pType(); });
    // The old weapon is already put away, so a type that is not carried leaves the character
    // unarmed.
    _currentWeapon = found == _weapons.end() ? nullptr : *found;
    if (!_currentWeapon) return;

    _currentWeapon->Wield();
    if (isReload) _currentWeapon->Reload(playReloadSfx);
}

void CharacterAlive::HolsterWeapon() {
    if (_currentWeapon) _currentWeapon->Holster();
}

void CharacterAlive::SetAmmo(int amount) {
    if (_currentWeapon) _currentWeapon->SetAmmo(amount);
}

void CharacterAlive::FireWeapon(SceneObject* targetTrans) {
    if (!_pCanShoot()) return;
    // The target may be no zombie, or nobody at all; the shot is fired all the same.
    if (auto* zombie = _targetCharacter.As<Zombie>()) zombie->_pIsTargeted(true);
    if (_currentWeapon) _currentWeapon->Fire(targetTrans);
}

void CharacterAlive::AddAmmoClip(int) {
    // The clip count plays no part: an empty weapon reloads once, and one with 3 rounds left
    // ignores the clip.
    if (_currentWeapon && _currentWeapon->_pAmmo() <= 0) _currentWeapon->Reload(true);
}

void CharacterAlive::ReloadWeapon() {
    if (_currentWeapon) _currentWeapon->Reload(true);
}

bool CharacterAlive::IsWithinRange(float distance) const {
    return !_currentWeapon || distance <= _currentWeapon->_pRange();
}

bool CharacterAlive::IsReadyToFire() const {
    return _weaponFireFromPoint && _currentWeapon && _pCanShoot() && Time::Now() >= _nextFireTime;
}

void CharacterAlive::FireAtZombieAhead() {
    const Ray ahead(_weaponFireFromPoint->Position(), Object().Forward());
    const auto hit = Physics::SphereCast(ahead, kLineOfFireRadius, _currentWeapon->_pRange(), _hitMask);
    Zombie* zombie = hit ? hit->collider->Object().GetComponent<Zombie>() : nullptr;
    if (!zombie || zombie->_pIsDead() || zombie->_pIsSpawning() || !IsInView(*zombie)) return;

    _targetCharacter = zombie;
    FireWeapon(zombie->_pHitTarget());
    // With 0.5 s between shots, firing at 10.0 makes IsReadyToFire refuse until 10.5.
    _nextFireTime = Time::Now() + _currentWeapon->_pTimeBetweenShots();
}

bool CharacterAlive::IsInView(const CharacterBase& character) {
    const Camera* camera = CameraManager::_pMainCamera();
    return camera && Extensions::IsInView(*camera, character._pPosition());
}

float CharacterAlive::YawOf(Vector3 direction) { return Quaternion::LookRotation(direction).EulerAngles().y; }
