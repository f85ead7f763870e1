#pragma once

#include <cstdint>
#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/physics/BulletShape.h"

class Collider;
class RigidBody;
class SceneObject;

/// A collider as Bullet's world holds it. Casts, triggers and controllers only ever see these. While a simulated body
/// carries one, the body does the bumping and the proxy rides along.
class ColliderProxy : public btCollisionObject {
public:
    ColliderProxy(Collider& collider, btCollisionWorld& world);

    /// Null for a simulated body.
    static ColliderProxy* Of(const btCollisionObject& object) {
        return static_cast<ColliderProxy*>(object.getUserPointer());
    }
    static ColliderProxy* Of(const btBroadphaseProxy& handle) {
        return Of(*static_cast<const btCollisionObject*>(handle.m_clientObject));
    }

    void Enter(uint32_t serial, LayerMask meets);
    void Leave();
    /// Rises with every collider that enters; 0 while this one is out of the world.
    uint32_t Serial() const { return _serial; }

    Collider& Owner() const { return _collider; }
    const BulletShape& Shape() const { return _shape; }
    int Layer() const { return _layer; }
    bool IsTrigger() const { return _isTrigger; }
    bool Meets(const ColliderProxy& other) const { return _meets.Contains(other._layer); }
    bool CanMove() const { return _canMove; }
    void MarkMovable() { _canMove = true; }

    RigidBody* Body() const;
    void SetBody(RigidBody* body);

    /// Takes the pose and size that the collider's object gives it; while carried, only the size.
    void FollowObject();

    void Mount(const btTransform& bodyPose);
    void Dismount();
    /// `isTravel` says that the body went all the way there, and was not put there.
    void Ride(const btTransform& bodyPose, bool isTravel);

    /// The share of this step's travel after which the two first overlap.
    std::optional<float> FirstTouch(const ColliderProxy& other) const;

private:
    void SetBlocksBodies(bool blocks);
    void UpdateBounds();

    Collider& _collider;
    btCollisionWorld& _world;
    const SceneObject& _object;
    uint32_t _transformVersion = 0;
    uint32_t _serial = 0;
    int _layer = 0;
    LayerMask _meets;
    bool _isTrigger = false;
    bool _canMove = false;
    Ref<RigidBody> _body;
    BulletShape _shape;
    std::optional<btTransform> _poseOnBody;
    btVector3 _travel{0, 0, 0};
};
