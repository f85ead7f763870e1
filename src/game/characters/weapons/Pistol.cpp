#include "game/characters/weapons/Pistol.h"

#include "app/pools/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/weapons/Bullet.h"

void Pistol::Fire(SceneObject* targetTrans) {
    WeaponBase::Fire(targetTrans);
    if (!ObjectPool::_pExists()) return;

    SceneObject* shot = ObjectPool::_pInstance()->AllocateFromPool(ObjectPool::ePoolType::BULLET, _gunTip->Position());
    if (Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr) {
        bullet->Configure(_owner, _pDamage(), targetTrans);
    }
}
