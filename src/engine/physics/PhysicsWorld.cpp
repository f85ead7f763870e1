/*
 * Keeps the entered colliders and bodies, steps Bullet and gathers collisions and triggers for
 * dispatch. Simulated bodies and collider proxies are separate objects in one Bullet world. A body
 * is not reshaped in place: Reconsider takes it out and queues it, and the next step admits it
 * with a fresh shape. Step must pick up outside moves before it simulates, and FinishFrame then
 * blends the bodies' last two poses into their objects.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SimulatedBody.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kSolverIterations = 12;
constexpr float kTouchDistance = 0.01f;

const btCollisionObject& ObjectOf(const btBroadphaseProxy* handle) {
    return *static_cast<const btCollisionObject*>(handle->m_clientObject);
}

// Two static objects cannot push each other apart, so such a pair needs no contact.
bool CanBump(const btCollisionObject& a, const btCollisionObject& b) {
    return a.hasContactResponse() && b.hasContactResponse() && !(a.isStaticObject() && b.isStaticObject());
}

bool CanTrigger(const ColliderProxy* a, const ColliderProxy* b) { return a && b && (a->IsTrigger() || b->IsTrigger()); }

void CollideUnlessTrigger(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // Trigger pairs stay in the pair cache for FindTriggers but get no contact points.
    if (!CanBump(ObjectOf(pair.m_pProxy0), ObjectOf(pair.m_pProxy1))) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

ColliderProxy& Toucher(const btCollisionObject& object, int childIndex) {
    ColliderProxy* proxy = ColliderProxy::Of(object);
    // Whatever is not a proxy is taken for a SimulatedBody, so no third kind of object may make
    // contacts in this world.
    return proxy ? *proxy : static_cast<const SimulatedBody&>(object).Solid(childIndex);
}

}  // namespace

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
    return CanBump(ObjectOf(a), ObjectOf(b)) || CanTrigger(ColliderProxy::Of(*a), ColliderProxy::Of(*b));
}

PhysicsWorld::PhysicsWorld() {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_pairFilter);
    _dispatcher.setNearCallback(CollideUnlessTrigger);
    _world.setGravity(ToBullet(_settings.gravity));
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_numIterations = kSolverIterations;
}

void PhysicsWorld::Add(ColliderProxy& proxy) {
    // Serials start at 1, since SimulatedBody takes 0 for a proxy that is not in the world.
    proxy.Enter(++_lastSerial, LayersThatMeet(proxy.Owner().Object().Layer()));
    _proxies.push_back(&proxy);
    // A body's shape is built from its colliders on entry, so a new collider makes it enter again.
    Reconsider(proxy.Body());
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    proxy.Leave();
    std::erase(_proxies, &proxy);
    Reconsider(proxy.Body());
}

void PhysicsWorld::Reconsider(RigidBody* body) {
    if (!body) return;
    if (SimulatedBody* simulated = body->_simulated.get(); simulated && simulated->isInWorld()) {
        std::erase(_bodies, simulated);
        // Joints from children refer to this body and must go before it does.
        for (SimulatedBody* other : _bodies) {
            if (other->JoinedTo() == simulated) other->Unjoin();
        }
        simulated->Leave();
    }
    if (!body->IsKinematic()) _applicants.emplace_back(body);
}

void PhysicsWorld::AdmitBodies() {
    if (_applicants.empty()) return;
    for (RigidBody* body : _applicants) {
        // The body may have gone, been disabled or turned kinematic while it waited. One queued
        // twice is caught by the isInWorld check below.
        if (!body || !body->IsActiveAndEnabled() || body->IsKinematic()) continue;
        SimulatedBody& simulated = body->Simulated();
        if (simulated.isInWorld() || !simulated.Enter()) continue;
        // Keeps parents before children: a depth of 1 put into 0, 1, 1, 2 lands just before the 2.
        _bodies.insert(std::ranges::upper_bound(_bodies, simulated.Depth(), {}, &SimulatedBody::Depth), &simulated);
    }
    _applicants.clear();
    // Asks the bodies already in the world too, since one may have been waiting for its parent to
    // enter.
    for (SimulatedBody* body : _bodies) body->Join();
}

std::span<ColliderProxy* const> PhysicsWorld::SolidsNear(const ColliderProxy& mover, const Bounds& bounds) {
    struct Collector : btBroadphaseAabbCallback {
        explicit Collector(std::vector<ColliderProxy*>& into) : found(into) {}
        bool process(const btBroadphaseProxy* handle) override {
            found.push_back(ColliderProxy::Of(*handle));
            return true;
        }
        std::vector<ColliderProxy*>& found;
    };

    _found.clear();
    Collector collector(_found);
    _broadphase.aabbTest(ToBullet(bounds.Min()), ToBullet(bounds.Max()), collector);
    // Simulated bodies give null here; their colliders are found as proxies of their own.
    std::erase_if(_found, [&](const ColliderProxy* proxy) {
        return !proxy || proxy == &mover || proxy->IsTrigger() || !mover.Meets(*proxy);
    });
    std::ranges::sort(_found, {}, &ColliderProxy::Serial);
    return _found;
}

void PhysicsWorld::Step() {
    for (SimulatedBody* body : _bodies) body->FollowObject();
    AdmitBodies();
    FollowObjects();
    Simulate();
    FindTriggers();
    _contacts.Dispatch();
}

void PhysicsWorld::FinishFrame() {
    // Must finish before the first PlaceObject: placing a parent also moves the objects below it,
    // which would look like an outside move and teleport their bodies.
    for (SimulatedBody* body : _bodies) body->FollowObject();
    const float fraction = Time::PhysicsFraction();
    for (SimulatedBody* body : _bodies) body->PlaceObject(fraction);
    FollowObjects();
}

void PhysicsWorld::FollowObjects() {
    for (ColliderProxy* proxy : _proxies) proxy->FollowObject();
}

void PhysicsWorld::Simulate() {
    for (SimulatedBody* body : _bodies) body->BeforeStep();
    if (std::ranges::any_of(_bodies, &SimulatedBody::isActive)) {
        // With 0 substeps Bullet takes one step of exactly this length.
        _world.stepSimulation(Time::kPhysicsStep, 0);
        FindCollisions();
    } else {
        // With no body active, pairs are still refreshed for the triggers, and the known
        // collisions are carried on because no new contacts are computed.
        _world.computeOverlappingPairs();
        _contacts.KeepCollisions();
    }
    for (SimulatedBody* body : _bodies) body->AfterStep();
}

void PhysicsWorld::FindCollisions() {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points across a small gap. A gap of 0.02 counts only if an impulse
            // was applied there.
            if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() <= 0) continue;
            _contacts.AddCollision(Toucher(*manifold.getBody0(), point.m_index0),
                                   Toucher(*manifold.getBody1(), point.m_index1),
                                   FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
            // The first point that counts stands for the whole manifold.
            break;
        }
    }
}

void PhysicsWorld::FindTriggers() {
    const btBroadphasePairArray& pairs = _broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        ColliderProxy* a = ColliderProxy::Of(*pairs[i].m_pProxy0);
        ColliderProxy* b = ColliderProxy::Of(*pairs[i].m_pProxy1);
        if (!CanTrigger(a, b) || !(a->CanMove() || b->CanMove())) continue;
        // Two colliders without a body both give null, which must not pass for sharing one.
        if (a->Body() && a->Body() == b->Body()) continue;
        if (const auto time = a->FirstTouch(*b)) _contacts.AddTrigger(*a, *b, *time);
    }
}
