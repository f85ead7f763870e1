#include "Census.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"

namespace {

/// Hitboxes, which are triggers, and character shapes: they follow their objects, and need a new place in the broad
/// phase as they do. Simulated bodies are counted as awake bodies instead.
bool IsMoving(const Collider& collider) {
    if (collider.Object().IsStatic() || !collider.IsActiveAndEnabled()) return false;
    const RigidBody* body = collider.AttachedBody();
    return !body || body->IsKinematic();
}

}  // namespace

int Census::AwakeBodies(const btDynamicsWorld& world) {
    int awake = 0;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (!objects[i]->isStaticOrKinematicObject() && objects[i]->isActive()) ++awake;
    }
    return awake;
}

void Census::Start() {
    const Physics::CastCount casts = Physics::CastsMade();
    _lastRays = casts.rays;
    _lastSpheres = casts.spheres;
}

void Census::CountGame() {
    const Physics::CastCount casts = Physics::CastsMade();
    ++frames;
    rays += static_cast<double>(casts.rays - _lastRays);
    spheres += static_cast<double>(casts.spheres - _lastSpheres);
    for (const Collider* collider : Scenes::FindComponents<Collider>()) movingColliders += IsMoving(*collider);
    awakeBodies += AwakeBodies(Engine::Get<PhysicsWorld>().Bullet());
    Start();
}

void Census::CountFloor(const btDynamicsWorld& world) {
    ++floorFrames;
    floorAwakeBodies += AwakeBodies(world);
}
