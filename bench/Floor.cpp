#include "Floor.h"

#include <deque>
#include <memory>

#include <DetourCrowd.h>
#include <btBulletDynamicsCommon.h>

#include "Callgrind.h"
#include "Measuring.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/navigation/BakedMesh.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kRadius = 0.4f;
constexpr float kBoneMass = 3;
constexpr int kWarmUpFrames = 600;
constexpr float kShotRange = 8;
constexpr float kShotRadius = 0.25f;
constexpr Vector3 kChest{0, 1.2f, 0};

struct Bone {
    int parent;
    Vector3 centre;
};

/// As many bodies and joints as the game's rig.
constexpr Bone kSkeleton[] = {{-1, {0, 0.95f, 0}},    {0, {0, 1.3f, 0}},       {1, {0, 1.7f, 0}},
                              {1, {-0.35f, 1.3f, 0}}, {3, {-0.35f, 0.95f, 0}}, {1, {0.35f, 1.3f, 0}},
                              {5, {0.35f, 0.95f, 0}}, {0, {-0.15f, 0.6f, 0}},  {7, {-0.15f, 0.22f, 0}},
                              {0, {0.15f, 0.6f, 0}},  {9, {0.15f, 0.22f, 0}}};

enum Group { kScenery = 1, kWalker = 2, kBone = 4 };

/// With the joints, the solver settings and the rest thresholds of the engine's own world.
class BareBullet {
public:
    BareBullet() {
        _world.setGravity({0, -14, 0});
        _world.getSolverInfo().m_numIterations = 12;
        _world.setForceUpdateAllAabbs(false);
        for (const Collider* collider : Scenes::FindComponents<Collider>()) {
            if (collider->IsTrigger() || !collider->Object().IsStatic()) continue;
            const ConvexShape box = collider->WorldShape();
            Add(_boxes.emplace_back(ToBullet(box.halfSize)), 0,
                btTransform(ToBullet(box.rotation), ToBullet(box.center)), kScenery, kBone);
        }
    }

    btRigidBody& AddWalker() { return AddMover(_walker); }
    btRigidBody& AddHitbox() { return AddMover(_hitbox); }

    /// As far as a shot reaches, from the middle of `from` to the middle of `to`.
    void Cast(Vector3 from, Vector3 to, bool isSphere) {
        const btVector3 start = ToBullet(from + kChest);
        const btVector3 end = start + (ToBullet(to + kChest) - start).safeNormalize() * kShotRange;
        if (isSphere) {
            btCollisionWorld::ClosestConvexResultCallback hit(start, end);
            _world.convexSweepTest(&_shot, btTransform(btQuaternion::getIdentity(), start),
                                   btTransform(btQuaternion::getIdentity(), end), hit);
        } else {
            btCollisionWorld::ClosestRayResultCallback hit(start, end);
            hit.m_collisionFilterGroup = -1;
            _world.rayTest(start, end, hit);
        }
    }

    const btDynamicsWorld& World() const { return _world; }

    std::vector<btRigidBody*> AddRagdoll() {
        std::vector<btRigidBody*> bones;
        for (const Bone& bone : kSkeleton) {
            bones.push_back(&Add(_bone, kBoneMass, At(bone.centre), kBone, kScenery));
            bones.back()->setSleepingThresholds(0.3f, 1);
            if (bone.parent < 0) continue;
            const Vector3 half = (bone.centre - kSkeleton[bone.parent].centre) / 2;
            auto& joint = _joints.emplace_back(*bones[bone.parent], *bones.back(), At(half), At(-half));
            for (const int turningAxis : {3, 4, 5}) {
                joint.setLimit(turningAxis, -SIMD_PI / 5, SIMD_PI / 5);
                joint.enableMotor(turningAxis, true);
                joint.setMaxMotorForce(turningAxis, 0.25f * kBoneMass);
            }
            _world.addConstraint(&joint, true);
        }
        return bones;
    }

    static void Drop(const std::vector<btRigidBody*>& bones, Vector3 place) {
        for (size_t i = 0; i < bones.size(); ++i) {
            bones[i]->setCenterOfMassTransform(At(place + kSkeleton[i].centre));
            bones[i]->setLinearVelocity({0, 2, kSkeleton[i].centre.y * 3});
            bones[i]->activate(true);
        }
    }

    static btTransform At(Vector3 position) { return btTransform(btQuaternion::getIdentity(), ToBullet(position)); }
    void Step() { _world.stepSimulation(kFrame, 2, Time::kPhysicsStep); }

private:
    btRigidBody& AddMover(btCollisionShape& shape) {
        btRigidBody& body = Add(shape, 0, btTransform::getIdentity(), kWalker, 0);
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body.setActivationState(DISABLE_DEACTIVATION);
        return body;
    }

    btRigidBody& Add(btCollisionShape& shape, float mass, const btTransform& pose, int group, int meets) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = _bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(pose);
        _world.addRigidBody(&body, group, meets);
        return body;
    }

    btCapsuleShape _walker{kRadius, 1};
    btCapsuleShape _bone{0.12f, 0.15f};
    btBoxShape _hitbox{{0.15f, 0.15f, 0.15f}};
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

/// With the settings of the engine's own crowd.
class BareCrowd {
public:
    explicit BareCrowd(int capacity) {
        _crowd.init(capacity, 0.28f, &_mesh.Mesh());
        dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
        avoidance.velBias = 0.5f;
        avoidance.horizTime = 1;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = avoidance.adaptiveDepth = 2;
        _crowd.setObstacleAvoidanceParams(0, &avoidance);
    }

    /// Takes the place of any agent that has this number.
    void Raise(int agent, Vector3 place, Vector3 target) {
        const dtCrowdAgentParams params{.radius = kRadius,
                                        .height = 1.8f,
                                        .maxAcceleration = 8,
                                        .maxSpeed = 2.1f,
                                        .collisionQueryRange = 3 * kRadius,
                                        .pathOptimizationRange = 15,
                                        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO};
        const auto goal =
            _mesh.Nearest(target, BakedMesh::kSnapDistance, BakedMesh::Filter(NavMesh::kAllAreas)).value();
        _crowd.removeAgent(agent);
        _crowd.requestMoveTarget(_crowd.addAgent(&place.x, &params), goal.polygon, &goal.point.x);
    }

    Vector3 Position(int agent) {
        const float* position = _crowd.getAgent(agent)->npos;
        return {position[0], position[1], position[2]};
    }

    void Step() { _crowd.update(kFrame, nullptr); }

private:
    BakedMesh& _mesh = *Engine::Get<NavigationWorld>().Mesh();
    dtCrowd _crowd;
};

/// A walker's capsule with its hitboxes, spread up its height.
struct Walker {
    void Follow(Vector3 place) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            const float height = 1.8f * static_cast<float>(i) / static_cast<float>(bodies.size());
            bodies[i]->setWorldTransform(BareBullet::At(place + Vector3{0, height, 0}));
        }
    }

    std::vector<btRigidBody*> bodies;
};

/// Spends a budget of casts that grows by a fraction a frame, as the game's does on the whole.
class Shots {
public:
    Shots(double raysPerFrame, double spheresPerFrame) : _perFrame{raysPerFrame, spheresPerFrame} {}

    void Fire(BareBullet& bullet, BareCrowd& crowd, Vector3 from, int walkers) {
        for (const bool isSphere : {false, true}) {
            for (_due[isSphere] += _perFrame[isSphere]; _due[isSphere] >= 1; --_due[isSphere]) {
                bullet.Cast(from, crowd.Position(_next++ % walkers), isSphere);
            }
        }
    }

private:
    double _perFrame[2];
    double _due[2] = {0, 0};
    int _next = 0;
};

}  // namespace

std::vector<double> MeasureFloor(HordeSize size, int framesBetweenKills, Vector3 target, int frames, Census& census) {
    const int walkerCount = size.zombies - size.ragdolls;
    const int colliders = static_cast<int>(std::lround(census.PerFrame(census.movingColliders)));
    RandomGenerator random;
    BareBullet bullet;
    BareCrowd crowd(walkerCount);
    std::vector<Walker> walkers(walkerCount);
    std::vector<std::vector<btRigidBody*>> ragdolls;
    for (int i = 0; i < walkerCount; ++i) {
        crowd.Raise(i, Horde::RisingPlace(target, random), target);
        walkers[i].bodies.push_back(&bullet.AddWalker());
    }
    for (int i = walkerCount; i < colliders; ++i) walkers[i % walkerCount].bodies.push_back(&bullet.AddHitbox());
    for (int i = 0; i < size.ragdolls; ++i) ragdolls.push_back(bullet.AddRagdoll());
    Shots shots(census.PerFrame(census.rays), census.PerFrame(census.spheres));

    const bool counts = Callgrind::IsCounting();
    std::vector<double> samples;
    for (int frame = 0, kills = 0; frame < kWarmUpFrames + frames; ++frame) {
        if (frame % framesBetweenKills == 0) {
            BareBullet::Drop(ragdolls[kills % size.ragdolls], crowd.Position(kills % walkerCount));
            crowd.Raise(kills++ % walkerCount, Horde::RisingPlace(target, random), target);
        }
        const bool measures = frame >= kWarmUpFrames;
        if (counts && frame == kWarmUpFrames) Callgrind::Start();
        if (measures && counts) Callgrind::Resume();
        const double start = Measuring::CpuMilliseconds();
        crowd.Step();
        for (int i = 0; i < walkerCount; ++i) walkers[i].Follow(crowd.Position(i));
        bullet.Step();
        shots.Fire(bullet, crowd, target, walkerCount);
        if (!measures) continue;
        samples.push_back(Measuring::CpuMilliseconds() - start);
        if (counts) Callgrind::Pause();
        census.CountFloor(bullet.World());
    }
    if (counts) Callgrind::Close("floor");
    if (counts) Callgrind::Stop();
    return samples;
}
