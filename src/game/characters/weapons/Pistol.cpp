/*
 * Fires by letting WeaponBase spend the round and play its effects, then aims a pooled bullet from
 * the gun tip, if the pool yields one.
 */
#include "game/characters/weapons/Pistol.h"

#include "engine/scene/SceneObject.h"
#include "game/Effects.h"
#include "game/characters/weapons/Bullet.h"

void Pistol::Fire(SceneObject* targetTrans) {
    WeaponBase::Fire(targetTrans);
    SceneObject* shot = Effects::TakeFromPool(ObjectPool::ePoolType::BULLET, _gunTip->Position());
    if (Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr) {
        bullet->Configure(_owner, _pDamage(), targetTrans);
    }
}
