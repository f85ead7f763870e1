/*
 * Builds a Bullet world out of the scene's static, non-trigger colliders and fills it with
 * walkers, ragdolls and shots that the caller places, launches and steps. Bodies enter through
 * `Add` and stay in a deque, whose elements do not move as it grows, so the references handed out
 * stay valid. `Launch` puts a shot into the world and `Land` takes it out, so the two must
 * alternate for each shot.
 */
#include "BareBullet.h"

#include <iterator>

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kBoneMass = 3;
constexpr float kShotMass = 0.05f;
/// In metres a second, as the game's bullet template has it.
constexpr float kShotSpeed = 42;
constexpr float kShotRange = 8;
constexpr Vector3 kChest{0, 1.2f, 0};

// `parent` is an index into `kSkeleton`, or -1 for the root. A parent has to come before its
// children, since `AddRagdoll` joins each bone to a body it has already made.
struct Bone {
    int parent;
    Vector3 centre;
};

/// As many bodies and joints as the game's rig.
constexpr Bone kSkeleton[] = {{-1, {0, 0.95f, 0}},    {0, {0, 1.3f, 0}},       {1, {0, 1.7f, 0}},
                              {1, {-0.35f, 1.3f, 0}}, {3, {-0.35f, 0.95f, 0}}, {1, {0.35f, 1.3f, 0}},
                              {5, {0.35f, 0.95f, 0}}, {0, {-0.15f, 0.6f, 0}},  {7, {-0.15f, 0.22f, 0}},
                              {0, {0.15f, 0.6f, 0}},  {9, {0.15f, 0.22f, 0}}};

// Bits for Bullet's filter: two bodies meet only if the mask of each holds the group of the other.
// Bones and scenery name each other; bones and shots do not.
enum Group { kScenery = 1, kWalker = 2, kBone = 4, kShot = 8 };

btVector3 Chest(Vector3 feet) { return ToBullet(feet + kChest); }

}  // namespace

int BareBullet::BonesInRagdoll() { return static_cast<int>(std::size(kSkeleton)); }

BareBullet::BareBullet() {
    _world.setGravity({0, -14, 0});
    _world.getSolverInfo().m_numIterations = 12;
    _world.setForceUpdateAllAabbs(false);
    for (const Collider* collider : Scenes::FindComponents<Collider>()) {
        if (collider->IsTrigger() || !collider->Object().IsStatic()) continue;
        const ConvexShape box = collider->WorldShape();
        Add(_boxes.emplace_back(ToBullet(box.halfSize)), 0, btTransform(ToBullet(box.rotation), ToBullet(box.center)),
            kScenery, kBone | kShot);
    }
}

btRigidBody& BareBullet::AddWalker() { return AddMover(_walker); }
btRigidBody& BareBullet::AddHitbox() { return AddMover(_hitbox); }

BareBullet::Ragdoll BareBullet::AddRagdoll() {
    Ragdoll bones;
    for (const Bone& bone : kSkeleton) {
        bones.push_back(&Add(_bone, kBoneMass, At(bone.centre), kBone, kScenery));
        bones.back()->setSleepingThresholds(0.3f, 1);
        if (bone.parent < 0) continue;
        // The joint sits midway between the two centres, given in the frame of each body. For
        // entry 2, at height 1.7 with its parent at 1.3, `half` is 0.2 up, and both frames meet at
        // 1.5.
        const Vector3 half = (bone.centre - kSkeleton[bone.parent].centre) / 2;
        auto& joint = _joints.emplace_back(*bones[bone.parent], *bones.back(), At(half), At(-half));
        // Axes 3 to 5 are the rotations, held within 36 degrees either way; axes 0 to 2 stay
        // locked by default. A motor whose target speed is left at zero acts as friction.
        for (const int turningAxis : {3, 4, 5}) {
            joint.setLimit(turningAxis, -SIMD_PI / 5, SIMD_PI / 5);
            joint.enableMotor(turningAxis, true);
            joint.setMaxMotorForce(turningAxis, 0.25f * kBoneMass);
        }
        _world.addConstraint(&joint, true);
    }
    return bones;
}

btRigidBody& BareBullet::AddShot() {
    btRigidBody& shot = Add(_shot, kShotMass, btTransform::getIdentity(), kShot, kScenery | kWalker);
    shot.setCollisionFlags(shot.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    shot.setActivationState(DISABLE_DEACTIVATION);
    shot.setGravity({0, 0, 0});
    // `Add` has put the shot into the world, and `Launch` will add it again, so it has to come out
    // first.
    Land(shot);
    return shot;
}

void BareBullet::Cast(Vector3 from, Vector3 to, bool isSphere) {
    const btVector3 start = Chest(from);
    const btVector3 end = start + (Chest(to) - start).safeNormalize() * kShotRange;
    if (isSphere) {
        btCollisionWorld::ClosestConvexResultCallback hit(start, end);
        _world.convexSweepTest(&_castSphere, btTransform(btQuaternion::getIdentity(), start),
                               btTransform(btQuaternion::getIdentity(), end), hit);
    } else {
        btCollisionWorld::ClosestRayResultCallback hit(start, end);
        // The default group is 1, which here is `kScenery`, and neither the scenery's mask of 12
        // nor a walker's of 8 contains it. With every bit set, the ray passes the masks of both.
        hit.m_collisionFilterGroup = -1;
        _world.rayTest(start, end, hit);
    }
}

void BareBullet::Launch(btRigidBody& shot, Vector3 from, Vector3 to) {
    const btVector3 start = Chest(from);
    shot.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), start));
    shot.setLinearVelocity((Chest(to) - start).safeNormalize() * kShotSpeed);
    _world.addRigidBody(&shot, kShot, kScenery | kWalker);
    // Adding a body gives it the world's gravity.
    shot.setGravity({0, 0, 0});
}

void BareBullet::Land(btRigidBody& shot) { _world.removeRigidBody(&shot); }

void BareBullet::Drop(const Ragdoll& bones, Vector3 place) {
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i]->setCenterOfMassTransform(At(place + kSkeleton[i].centre));
        // Higher bones start faster along z, 5.1 at height 1.7 against 0.66 at 0.22, so the body
        // topples as it falls.
        bones[i]->setLinearVelocity({0, 2, kSkeleton[i].centre.y * 3});
        bones[i]->activate(true);
    }
}

void BareBullet::Wake(const Ragdoll& bones) {
    for (btRigidBody* bone : bones) bone->activate(true);
}

void BareBullet::LayToRest(const Ragdoll& bones) {
    for (btRigidBody* bone : bones) bone->setActivationState(ISLAND_SLEEPING);
}

btTransform BareBullet::At(Vector3 position) { return btTransform(btQuaternion::getIdentity(), ToBullet(position)); }

void BareBullet::Step() { _world.stepSimulation(kFrame, 2, Time::kPhysicsStep); }

btRigidBody& BareBullet::AddMover(btCollisionShape& shape) {
    btRigidBody& body = Add(shape, 0, btTransform::getIdentity(), kWalker, kShot);
    body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet puts a body of mass 0 to sleep when it is added, and this world refreshes the bounds
    // of active bodies only. Without this line the broad phase would not see the body move.
    body.setActivationState(DISABLE_DEACTIVATION);
    return body;
}

btRigidBody& BareBullet::Add(btCollisionShape& shape, float mass, const btTransform& pose, int group, int meets) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody& body = _bodies.emplace_back(mass, nullptr, &shape, inertia);
    body.setCenterOfMassTransform(pose);
    _world.addRigidBody(&body, group, meets);
    return body;
}
