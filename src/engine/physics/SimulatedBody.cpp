/*
 * Keeps a simulated body and its scene object together. An outside move of the object teleports
 * the body; otherwise BeforeStep and AfterStep save the poses around a physics step and
 * PlaceObject blends them for display. The pose last shown tells the two cases apart, so it must
 * be recorded after each placing.
 */
#include "engine/physics/SimulatedBody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kRestSpeed = 0.3f;
constexpr float kRestSpin = 1;
/// A bone has a solid and a hitbox.
constexpr size_t kCollidersAtHand = 4;

// For Upright, which is 40, bits 3 and 5 are set, so a first bit of 3 gives (0, 1, 0): free to
// turn about Y alone.
btVector3 FreeAxes(BodyConstraints constraints, int firstBit) {
    const auto isFree = [&](int axis) { return (static_cast<int>(constraints) >> (firstBit + axis) & 1) ? 0.f : 1.f; };
    return {isFree(0), isFree(1), isFree(2)};
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner, btDiscreteDynamicsWorld& world)
    : btRigidBody(owner._mass, nullptr, nullptr), _owner(owner), _object(owner.Object()), _world(world) {
    setSleepingThresholds(kRestSpeed, kRestSpin);
    // Keeps addRigidBody from overwriting the gravity that TakeMass sets for this body.
    setFlags(BT_DISABLE_WORLD_GRAVITY);
    ApplyConstraints();
    // So that the step in which a ragdoll first falls finds room for a bone's colliders.
    _riders.reserve(kCollidersAtHand);
    _solids.reserve(kCollidersAtHand);
}

void SimulatedBody::SetMotion(const btVector3& velocity, const btVector3& angularVelocity) {
    setLinearVelocity(velocity * getLinearFactor());
    setAngularVelocity(angularVelocity * getAngularFactor());
    if (!velocity.isZero()) activate();
}

void SimulatedBody::Halt() {
    SetMotion({0, 0, 0}, {0, 0, 0});
    _waitingImpulse.setZero();
    _waitingMoment.setZero();
}

void SimulatedBody::ApplyConstraints() {
    setLinearFactor(FreeAxes(_owner._constraints, 0));
    setAngularFactor(FreeAxes(_owner._constraints, 3));
    SetMotion(getLinearVelocity(), getAngularVelocity());
    activate();
}

void SimulatedBody::AddImpulseAt(const btVector3& impulse, const btVector3& point) {
    applyCentralImpulse(impulse);
    _waitingImpulse += impulse;
    AddAngularImpulse(point.cross(impulse));
}

void SimulatedBody::AddAngularImpulse(const btVector3& impulse) {
    _waitingMoment += impulse;
    activate();
}

SimulatedBody::Pose SimulatedBody::ObjectPose() const { return {_object.Position(), _object.Rotation()}; }

void SimulatedBody::FollowObject() {
    if (ObjectPose() != _shown) Teleport();
}

void SimulatedBody::Teleport() {
    // Equal poses keep PlaceObject from blending across the jump.
    _before = _after = _shown = ObjectPose();
    setCenterOfMassTransform(ToBullet(_shown.position, _shown.rotation) * _objectOnBody.inverse());
    for (ColliderProxy* rider : _riders) rider->Ride(getWorldTransform(), false);
    activate();
}

void SimulatedBody::BeforeStep() {
    // Taking centre cross impulse off the moment about the origin leaves the moment about the
    // centre. A push of (0, 3, 0) at (2, 0, 0) waits as 6 about Z; with the centre at (0.5, 0, 0),
    // 1.5 comes off and 4.5 remains.
    applyTorqueImpulse(_waitingMoment - getCenterOfMassPosition().cross(_waitingImpulse));
    _waitingImpulse.setZero();
    _waitingMoment.setZero();
    _before = _after;
}

void SimulatedBody::AfterStep() {
    const bool hasMoved = isActive();
    // The first step at rest still passes, to tell the riders that motion has ended; further ones
    // return here.
    if (!std::exchange(_movesInStep, hasMoved) && !hasMoved) return;
    const btTransform pose = getWorldTransform() * _objectOnBody;
    _after = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    _isShownAtRest = false;
    for (ColliderProxy* rider : _riders) rider->Ride(getWorldTransform(), hasMoved);
}

void SimulatedBody::PlaceObject(float fraction) {
    // A body at rest must still be placed if a parent has carried its object along.
    if (_isShownAtRest && ObjectPose() == _shown) return;
    const Quaternion rotation = Quaternion::Lerp(_before.rotation, _after.rotation, fraction);
    // With projection the position stays as the parent gives it, so the bone is not shown apart
    // from its joint.
    if (_joint && _jointSettings && _jointSettings->UsesProjection()) {
        _object.SetRotation(rotation);
    } else {
        _object.SetPose(Vector3::Lerp(_before.position, _after.position, fraction), rotation);
    }
    // Read back, since FollowObject compares exactly and would take rounding or the kept position
    // for an outside move.
    _shown = ObjectPose();
    _isShownAtRest = _before == _after;
}
