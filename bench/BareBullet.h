#pragma once

#include <deque>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Vector3.h"

/// Bullet with nothing of the engine over it: the scene's static colliders, and the joints, the solver settings and
/// the rest thresholds of the engine's own world.
class BareBullet {
public:
    using Ragdoll = std::vector<btRigidBody*>;

    static constexpr float kWalkerRadius = 0.4f;

    /// As many as the game's rig has.
    static int BonesInRagdoll();

    BareBullet();

    /// Kinematic, and met by shots only: they follow a walker.
    btRigidBody& AddWalker();
    btRigidBody& AddHitbox();
    Ragdoll AddRagdoll();
    /// Out of the world until it is launched.
    btRigidBody& AddShot();

    /// As far as a shot reaches, from the middle of `from` to the middle of `to`.
    void Cast(Vector3 from, Vector3 to, bool isSphere);
    /// From the middle of `from` towards the middle of `to`, at the speed of the game's bullets.
    void Launch(btRigidBody& shot, Vector3 from, Vector3 to);
    void Land(btRigidBody& shot);

    static void Drop(const Ragdoll& bones, Vector3 place);
    /// Awake for at least the next step, moving or not.
    static void Wake(const Ragdoll& bones);
    /// Until it is woken: no other body meets a ragdoll's bones but the scenery's.
    static void LayToRest(const Ragdoll& bones);

    static btTransform At(Vector3 position);
    void Step();
    const btDynamicsWorld& World() const { return _world; }

private:
    btRigidBody& AddMover(btCollisionShape& shape);
    btRigidBody& Add(btCollisionShape& shape, float mass, const btTransform& pose, int group, int meets);

    /// Those of the survivors' line of fire, and of the game's bullet.
    static constexpr float kCastRadius = 0.25f;
    static constexpr float kShotRadius = 0.12f;

    btCapsuleShape _walker{kWalkerRadius, 1};
    btCapsuleShape _bone{0.12f, 0.15f};
    btBoxShape _hitbox{{0.15f, 0.15f, 0.15f}};
    btSphereShape _castSphere{kCastRadius};
    btSphereShape _shot{kShotRadius};
    std::deque<btBoxShape> _boxes;
    std::deque<btRigidBody> _bodies;
    std::deque<btGeneric6DofSpring2Constraint> _joints;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};
