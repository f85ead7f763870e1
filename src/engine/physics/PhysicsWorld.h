#pragma once

#include <span>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsSettings.h"

class SimulatedBody;

/// Holds the enabled colliders and the simulated bodies, and steps them.
class PhysicsWorld {
public:
    PhysicsWorld();

    btDiscreteDynamicsWorld& Bullet() { return _world; }
    LayerMask LayersThatMeet(int layer) const { return _settings.LayersThatMeet(layer); }

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Takes the body out of the simulation. It returns for the next step, newly shaped, if it then belongs there.
    void Reconsider(RigidBody* body);

    /// The solid colliders that `mover` meets within the bounds, oldest first. Holds until the next call.
    std::span<ColliderProxy* const> SolidsNear(const ColliderProxy& mover, const Bounds& bounds);

    void Step();
    /// Shows the bodies between their last two steps.
    void FinishFrame();

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void AdmitBodies();
    void FollowObjects();
    void Simulate();
    void FindCollisions();
    void FindTriggers();

    PhysicsSettings _settings = PhysicsSettings::Load();
    PairFilter _pairFilter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<ColliderProxy*> _proxies;
    /// Parents come before their children.
    std::vector<SimulatedBody*> _bodies;
    std::vector<Ref<RigidBody>> _applicants;
    std::vector<ColliderProxy*> _found;
    ContactTracker _contacts;
    uint32_t _lastSerial = 0;
};
