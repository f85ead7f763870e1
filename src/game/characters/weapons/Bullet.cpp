/*
 * Drives a pooled bullet from its release to its first decisive contact or the end of its
 * lifetime. OnAllocatedFromPool resets the state, Configure gives it an owner, damage and heading,
 * and each physics step then renews its velocity. Trigger and solid contacts meet in OnContact,
 * which decides whether the flight ends. Both endings go through ReturnToPool.
 */
#include "game/characters/weapons/Bullet.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/weapons/EffectCopies.h"
#include "game/characters/zombies/Zombie.h"
#include "game/missions/world/ExplosiveBarrel.h"

void Bullet::Describe(TypeBuilder<Bullet>& type) {
    type.Field("_speed", &Bullet::_speed)
        .Field("_hitOffset", &Bullet::_hitOffset)
        .Field("_hit", &Bullet::_hit)
        .Field("_flash", &Bullet::_flash);
}

// Without a target the bullet keeps the heading it already has.
void Bullet::Configure(CharacterBase* owner, float damage, SceneObject* targetTrans) {
    _owner = owner;
    _damage = damage;
    if (targetTrans) Object().LookAt(targetTrans->Position());
}

void Bullet::OnInstantiated(PrefabPool* pool) {
    _pool = pool;
    _rb = Object().GetComponent<RigidBody>();
    // Each bullet that a pool keeps brings copies of its effects, so that a fight makes none.
    if (_hit) EffectCopies::Prepare(*_hit, 1);
    if (_flash) EffectCopies::Prepare(*_flash, 1);
}

void Bullet::OnAllocatedFromPool() {
    _returnToPoolTimer = RETURN_TO_POOL_TIME;
    _hasHit = false;
    // Undoes the freeze from the last hit, without which a reused bullet would stay in place.
    _rb->SetConstraints(BodyConstraints::None);
    if (_flash) EffectCopies::Show(*_flash, Object().Position(), Quaternion::LookRotation(Object().Forward()));
}

void Bullet::OnFrame() {
    _returnToPoolTimer -= Time::Delta();
    // A bullet that hits nothing ends here after 5 seconds, with no hit effect.
    if (_returnToPoolTimer <= 0) ReturnToPool();
}

void Bullet::OnPhysicsStep() {
    if (_speed != 0) _rb->SetVelocity(Object().Forward() * _speed);
}

void Bullet::OnCollisionEnter(const Collision& collision) { OnContact(collision.collider); }

void Bullet::OnContact(const Collider& other) {
    if (_hasHit) return;
    const SceneObject& struck = other.Object();
    // The order matters: a solid collider ends the flight without a look at what it belongs to, so
    // the zombie and barrel cases apply to trigger colliders.
    if (!other.IsTrigger()) {
        CompleteHit(struck);
    } else if (auto* zombie = struck.GetComponent<Zombie>()) {
        zombie->TakeDamage(_damage, zombie->_pHitTarget()->Position(), eDamageCause::PLAYER_WEAPON, _owner);
        // Follows the damage because returning to the pool clears _owner, which TakeDamage needs.
        CompleteHit(struck);
    } else if (auto* barrel = struck.GetComponent<ExplosiveBarrel>()) {
        // No CompleteHit here: the bullet flies on past a barrel, exploded or not, and can still
        // hit something behind it.
        if (barrel->_pHasBeenTapped() && !barrel->_pHasExploded()) barrel->Explode();
    }
}

void Bullet::CompleteHit(const SceneObject& struck) {
    _hasHit = true;
    _rb->SetConstraints(BodyConstraints::FreezeAll);
    if (_hit) EffectCopies::Show(*_hit, struck.Position(), struck.Rotation());
    ReturnToPool();
}

void Bullet::ReturnToPool() {
    if (_pool) _pool->ReturnToPool(&Object());
}
