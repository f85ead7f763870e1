#pragma once

#include "app/pools/PrefabPool.h"
#include "engine/scene/Component.h"

class CharacterBase;
class RigidBody;

/// Flies straight until it enters a zombie or meets something solid. It also sets off a tapped barrel on its way.
class Bullet : public Component, public PrefabPool::IPoolCallbacks {
public:
    static constexpr float RETURN_TO_POOL_TIME = 5;

    static void Describe(TypeBuilder<Bullet>& type);

    /// Heads for where the target is now.
    void Configure(CharacterBase* owner, float damage, SceneObject* targetTrans);

    void OnInstantiated(PrefabPool* pool) override;
    void OnAllocatedFromPool() override;
    void OnReturnToPool() override { _owner = nullptr; }

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override { OnContact(other); }
    void OnCollisionEnter(const Collision& collision) override;

    void OnContact(const Collider& other);
    void CompleteHit(const SceneObject& struck);
    void ReturnToPool();

    /// At 0 the bullet is not driven.
    float _speed = 35;
    float _hitOffset = 0.01f;
    Ref<SceneObject> _hit;
    Ref<SceneObject> _flash;
    Ref<RigidBody> _rb;
    Ref<PrefabPool> _pool;
    Ref<CharacterBase> _owner;
    float _returnToPoolTimer = 0;
    float _damage = 0;
    /// One physics step can bring several contacts, of which only the first may count.
    bool _hasHit = false;
};
