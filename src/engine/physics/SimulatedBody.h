#pragma once

#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/Ref.h"
#include "engine/physics/BulletShape.h"

class CharacterJoint;
class ColliderProxy;
class RigidBody;
class SceneObject;

/// A rigid body as Bullet simulates it. It keeps its motion while out of the world, so that a body can be pushed in
/// the very call that frees it.
class SimulatedBody : public btRigidBody {
public:
    SimulatedBody(RigidBody& owner, btDiscreteDynamicsWorld& world);

    /// Takes its shape from the enabled colliders. False when there are none.
    bool Enter();
    void Leave();

    /// Makes the joint that its object asks for, once the body above is in the world too.
    void Join();
    void Unjoin();
    const SimulatedBody* JoinedTo() const { return _joint ? _jointParent : nullptr; }

    /// How many objects lie above its own.
    int Depth() const { return _depth; }
    /// The solid collider behind a contact's child index.
    ColliderProxy& Solid(int index) const;

    /// Both are cut down to what the constraints allow.
    void SetMotion(const btVector3& velocity, const btVector3& angularVelocity);
    void Halt();
    void ApplyConstraints();
    void AddImpulseAt(const btVector3& impulse, const btVector3& point);
    void AddAngularImpulse(const btVector3& impulse);

    /// Goes to its object if anything else has moved that.
    void FollowObject();
    void BeforeStep();
    void AfterStep();
    /// Puts the object between the last two steps. Bodies above must have had their turn.
    void PlaceObject(float fraction);

private:
    struct Pose {
        bool operator==(const Pose&) const = default;

        Vector3 position;
        Quaternion rotation;
    };

    void CollectColliders(const SceneObject& object);
    btTransform TakeShape();
    btTransform TakeCompoundShape();
    void TakeMass();
    void LimitJoint(const CharacterJoint& joint);
    void Teleport();
    Pose ObjectPose() const;

    RigidBody& _owner;
    SceneObject& _object;
    btDiscreteDynamicsWorld& _world;
    int _depth = 0;

    std::vector<ColliderProxy*> _riders;
    std::vector<ColliderProxy*> _solids;
    btEmptyShape _noShape;
    BulletShape _singleShape;
    std::vector<BulletShape> _childShapes;
    std::optional<btCompoundShape> _compound;

    Ref<CharacterJoint> _jointSettings;
    SimulatedBody* _jointParent = nullptr;
    std::optional<btGeneric6DofSpring2Constraint> _joint;

    /// Bullet's own frame is that of the centre of mass.
    btTransform _objectOnBody;
    Pose _before;
    Pose _after;
    /// Where this body last put or found its object.
    Pose _shown;
    bool _isShownAtRest = false;
    bool _movesInStep = false;

    /// Off-centre pushes wait for the next step, when the centre of mass is known. The moment is about the origin.
    btVector3 _waitingImpulse{0, 0, 0};
    btVector3 _waitingMoment{0, 0, 0};
};
