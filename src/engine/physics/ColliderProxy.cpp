/*
 * Keeps one collider present in Bullet's world and up to date there. `Enter` copies the collider's
 * settings, shape and pose and adds the object; `Leave` removes it. Off a body, the pose comes
 * from the scene object through `FollowObject`; between `Mount` and `Dismount` it comes from the
 * body through `Ride`, which also records the step's travel. `UpdateBounds` and `FirstTouch` both
 * use that travel to cover the path and not just the end.
 */
#include "engine/physics/ColliderProxy.h"

#include <algorithm>

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kMaxTravelSamples = 64;

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, btCollisionWorld& world)
    : _collider(collider), _world(world), _object(collider.Object()) {
    // `Of` reads this pointer to get from a Bullet object back to its proxy.
    setUserPointer(this);
    forceActivationState(DISABLE_SIMULATION);
}

void ColliderProxy::Enter(uint32_t serial, LayerMask meets) {
    _serial = serial;
    _layer = _object.Layer();
    _meets = meets;
    _isTrigger = _collider.IsTrigger();
    // Cleared before `SetBody`, which can only turn it on.
    _canMove = false;
    SetBody(_collider.AttachedBody());
    SetBlocksBodies(!_isTrigger);
    setFriction(_collider.Friction());
    setRestitution(_collider.Bounciness());

    const ConvexShape shape = _collider.WorldShape();
    _transformVersion = _object.TransformVersion();
    _shape.Resize(shape);
    // The shape must have its size by now, for adding the object below makes Bullet compute its
    // bounds.
    setCollisionShape(&_shape.Get());
    setWorldTransform(ToBullet(shape.center, shape.rotation));
    // The layer's own bit is the Bullet group and `meets` is the mask by which pairs are filtered.
    _world.addCollisionObject(this, static_cast<int>(LayerMask::OfLayer(_layer).bits), static_cast<int>(meets.bits));
}

void ColliderProxy::Leave() {
    _world.removeCollisionObject(this);
    _serial = 0;
}

RigidBody* ColliderProxy::Body() const { return _body; }

void ColliderProxy::SetBody(RigidBody* body) {
    _body = body;
    _canMove |= body != nullptr;
}

void ColliderProxy::SetBlocksBodies(bool blocks) {
    // Replaces the whole set of flags. The proxy is static to Bullet in either case; without
    // contact response it is still detected but pushes nothing.
    setCollisionFlags(CF_STATIC_OBJECT | (blocks ? 0 : CF_NO_CONTACT_RESPONSE));
}

void ColliderProxy::FollowObject() {
    if (std::exchange(_transformVersion, _object.TransformVersion()) == _transformVersion) return;
    _canMove = true;
    const ConvexShape shape = _collider.WorldShape();
    const bool isResized = _shape.Resize(shape);
    // While mounted, the pose belongs to the body, and only a change of size needs new bounds.
    if (!_poseOnBody) setWorldTransform(ToBullet(shape.center, shape.rotation));
    if (!_poseOnBody || isResized) UpdateBounds();
}

void ColliderProxy::Mount(const btTransform& bodyPose) {
    // The pose as the body sees it. With the body at x = 5 and the proxy at x = 7, unturned, this
    // holds 2; when the body reaches 6, `Ride` puts the proxy at 8.
    _poseOnBody = bodyPose.inverseTimes(getWorldTransform());
    SetBlocksBodies(false);
}

void ColliderProxy::Dismount() {
    _poseOnBody.reset();
    _travel.setZero();
    _transformVersion = 0;
    // A trigger must go on without contact response, and a proxy outside the world has no
    // broadphase entry to refresh.
    if (_isTrigger || _serial == 0) return;
    SetBlocksBodies(true);
    // Bullet pairs two objects only at the moment when their bounds come together.
    _world.refreshBroadphaseProxy(this);
}

void ColliderProxy::Ride(const btTransform& bodyPose, bool isTravel) {
    const btTransform pose = bodyPose * *_poseOnBody;
    // Taken before the new pose is set, as it needs the old origin. A body that was merely put
    // somewhere sweeps nothing in between.
    _travel = isTravel ? pose.getOrigin() - getWorldTransform().getOrigin() : btVector3(0, 0, 0);
    setWorldTransform(pose);
    UpdateBounds();
}

void ColliderProxy::UpdateBounds() {
    btVector3 min;
    btVector3 max;
    _shape.Get().getAabb(getWorldTransform(), min, max);
    // Stretches the bounds back to where the step began. A box from 10 to 11 on X that travelled 3
    // gets a minimum of 7 and keeps its maximum of 11.
    min.setMin(min - _travel);
    max.setMax(max - _travel);
    _world.getBroadphase()->setAabb(getBroadphaseHandle(), min, max, _world.getDispatcher());
}

// Samples the path from start to end and returns the first share with an overlap. Both proxies
// must be in the world, since their broadphase bounds are read first to rule out pairs whose paths
// stay apart.
std::optional<float> ColliderProxy::FirstTouch(const ColliderProxy& other) const {
    const btBroadphaseProxy& own = *getBroadphaseHandle();
    const btBroadphaseProxy& theirs = *other.getBroadphaseHandle();
    if (!TestAabbAgainstAabb2(own.m_aabbMin, own.m_aabbMax, theirs.m_aabbMin, theirs.m_aabbMax)) return std::nullopt;

    // Only the relative travel counts, so the other shape stands still at its end pose while this
    // one covers the difference.
    const btVector3 travel = _travel - other._travel;
    const float stride = std::min(_shape.SmallestHalfSize(), other._shape.SmallestHalfSize());
    // A relative travel of 1 with a smallest half size of 0.25 gives 4 strides, tested at 0, 0.25,
    // 0.5, 0.75 and 1. The cap bounds the cost of fast motion by spacing the samples wider.
    const int strides = std::min(Math::TruncateToInt(travel.length() / stride), kMaxTravelSamples);
    btTransform pose = getWorldTransform();
    for (int i = 0; i <= strides; ++i) {
        // With less than one stride of travel only the end pose is tested, and a touch there
        // counts as a share of 1.
        const float share = strides == 0 ? 1 : static_cast<float>(i) / strides;
        // A share of 0 is the start of the step and 1 its end; the rotation is that of the end
        // throughout.
        pose.setOrigin(getWorldTransform().getOrigin() - travel * (1 - share));
        if (_shape.Overlaps(pose, other._shape, other.getWorldTransform())) return share;
    }
    return std::nullopt;
}
