/*
 * Registers the physics component types, adds the physics world and ties it to two frame phases:
 * stepping in one, showing the results in the other. Building the world loads its settings, so
 * content must be readable by then.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

void InstallPhysics(Engine& engine) {
    Types::Register<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody, CharacterJoint>();
    PhysicsWorld& world = engine.Add<PhysicsWorld>();
    engine.On(FramePhase::PhysicsStep).Subscribe(&world, &PhysicsWorld::Step);
    engine.On(FramePhase::AfterPhysics).Subscribe(&world, &PhysicsWorld::FinishFrame);
}
