/*
 * Counts what moves, flies, stays awake and is cast in a frame, and sums it into totals that are
 * later divided by the number of frames. `CountGame` also returns the figures of its own frame,
 * while `CountFloor` takes the same awake count from another Bullet world, so that the two can be
 * compared.
 */
#include "Census.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/characters/weapons/Bullet.h"

namespace {

/// Hitboxes, which are triggers, and character shapes: they follow their objects, and need a new place in the broad
/// phase as they do. Simulated bodies are counted as awake bodies instead.
bool IsMoving(const Collider& collider) {
    if (collider.Object().IsStatic() || !collider.IsActiveAndEnabled()) return false;
    const RigidBody* body = collider.AttachedBody();
    return !body || body->IsKinematic();
}

int FlyingShots() {
    int flying = 0;
    for (const Bullet* bullet : Scenes::FindComponents<Bullet>()) {
        const RigidBody* body = bullet->Object().GetComponent<RigidBody>();
        // A bullet with no body, or with a sleeping one, adds 0.
        flying += body && body->IsAwake();
    }
    return flying;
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

// The cast counters are read as running totals, so a frame's share is a difference: from 100 to
// 130 is 30 casts. `CountGame` calls this again at its end to set the baseline for the next frame.
void Census::Start() {
    const Physics::CastCount casts = Physics::CastsMade();
    _lastRays = casts.rays;
    _lastSpheres = casts.spheres;
}

GameFrame Census::CountGame(int falls) {
    const Physics::CastCount casts = Physics::CastsMade();
    ++frames;
    rays += static_cast<double>(casts.rays - _lastRays);
    spheres += static_cast<double>(casts.spheres - _lastSpheres);
    for (const Collider* collider : Scenes::FindComponents<Collider>()) movingColliders += IsMoving(*collider);
    const GameFrame frame{falls, AwakeBodies(Engine::Get<PhysicsWorld>().Bullet()), FlyingShots()};
    awakeBodies += frame.awakeBodies;
    Start();
    return frame;
}

void Census::CountFloor(const btDynamicsWorld& world) {
    ++floorFrames;
    floorAwakeBodies += AwakeBodies(world);
}
