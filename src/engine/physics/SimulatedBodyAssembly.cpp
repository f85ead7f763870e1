/*
 * Builds a simulated body when it enters the world and takes it apart when it leaves. Enter
 * gathers the colliders, derives shape and mass from them, records where the object sits relative
 * to the centre of mass and then adds the body to Bullet. Joints come later, through Join, because
 * the body above must be in the world first. Bullet holds pointers to the shapes and the joint
 * kept here, so they must outlast their use there.
 */
#include "engine/physics/SimulatedBody.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace {

/// A thin limb spins so easily that the solver cannot hold its joint: it is given the inertia of a ball this wide.
constexpr float kMinGyrationRadius = 0.15f;
constexpr float kSweptRadiusShare = 0.8f;
/// The torque, for each kilogram of the bone, with which a joint resists being turned. It lets a ragdoll come to rest.
constexpr float kJointFriction = 0.25f;

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace

bool SimulatedBody::Enter() {
    CollectColliders(_object);
    if (_riders.empty()) return false;
    _depth = DepthOf(_object);
    _jointSettings = _object.GetComponent<CharacterJoint>();

    const btTransform pose = TakeShape();
    TakeMass();
    for (ColliderProxy* rider : _riders) rider->Mount(pose);
    _objectOnBody = pose.inverseTimes(ToBullet(_object.Position(), _object.Rotation()));
    // Needs the mass and the offset from above: placing the body also makes Bullet work out its
    // inertia in world axes.
    Teleport();
    _isShownAtRest = false;

    const btBroadphaseProxy& filter = *(_solids.empty() ? _riders : _solids).front()->getBroadphaseHandle();
    // The first solid's layer speaks for the whole body. Without solids the mask is 0, so the body
    // itself meets nothing while its triggers still ride along.
    _world.addRigidBody(this, filter.m_collisionFilterGroup, _solids.empty() ? 0 : filter.m_collisionFilterMask);
    return true;
}

void SimulatedBody::Leave() {
    Unjoin();
    _world.removeRigidBody(this);
    for (ColliderProxy* rider : _riders) rider->Dismount();
    _riders.clear();
    _solids.clear();
}

void SimulatedBody::CollectColliders(const SceneObject& object) {
    for (Component* component : object.Components()) {
        const auto* collider = dynamic_cast<Collider*>(component);
        ColliderProxy* proxy = collider ? collider->Proxy() : nullptr;
        if (!proxy || proxy->Serial() == 0) continue;
        proxy->SetBody(&_owner);
        proxy->FollowObject();
        _riders.push_back(proxy);
        if (!proxy->IsTrigger()) _solids.push_back(proxy);
    }
    for (const SceneObject* child : object.Children()) {
        // A child with a body of its own keeps its colliders, and those below it, for itself.
        if (!child->GetComponent<RigidBody>()) CollectColliders(*child);
    }
}

/// Gives the pose of the centre of mass.
btTransform SimulatedBody::TakeShape() {
    // Zero turns Bullet's continuous collision off. It comes back only for a lone solid without a
    // joint, in steps that carry it further than its smallest half-size.
    setCcdMotionThreshold(0);
    if (_solids.empty()) {
        setCollisionShape(&_noShape);
        return _riders.front()->getWorldTransform();
    }
    setFriction(_solids.front()->getFriction());
    setRestitution(_solids.front()->getRestitution());
    if (_solids.size() > 1) return TakeCompoundShape();

    _singleShape = BulletShape(_solids.front()->Owner().WorldShape());
    setCollisionShape(&_singleShape.Get());
    // Holding back one bone of a chain would tear its joint.
    if (!_jointSettings) setCcdMotionThreshold(_singleShape.SmallestHalfSize());
    setCcdSweptSphereRadius(_singleShape.SmallestHalfSize() * kSweptRadiusShare);
    return _solids.front()->getWorldTransform();
}

btTransform SimulatedBody::TakeCompoundShape() {
    btVector3 sum(0, 0, 0);
    // A plain mean that ignores size: solids at 0, 0 and 3 put the centre at 1.
    for (const ColliderProxy* solid : _solids) sum += solid->getWorldTransform().getOrigin();
    const btTransform pose(ToBullet(_object.Rotation()), sum / static_cast<float>(_solids.size()));

    _compound.emplace(false);
    _childShapes = std::vector<BulletShape>(_solids.size());
    // Children go in the order of the solids, which is how Solid turns a child index into a
    // collider.
    for (size_t i = 0; i < _solids.size(); ++i) {
        _childShapes[i].Resize(_solids[i]->Owner().WorldShape());
        _compound->addChildShape(pose.inverseTimes(_solids[i]->getWorldTransform()), &_childShapes[i].Get());
    }
    setCollisionShape(&*_compound);
    return pose;
}

void SimulatedBody::TakeMass() {
    const float mass = _owner._mass;
    btVector3 inertia(0, 0, 0);
    if (!_solids.empty()) getCollisionShape()->calculateLocalInertia(mass, inertia);
    // At 2 kg no axis gets less than 2 * 0.15 * 0.15 = 0.045, which also serves a body without
    // solids.
    inertia.setMax(btVector3(1, 1, 1) * (mass * kMinGyrationRadius * kMinGyrationRadius));
    setMassProps(mass, inertia);
    setDamping(_owner._drag, _owner._angularDrag);
    setGravity(_owner._useGravity ? _world.getGravity() : btVector3(0, 0, 0));
}

ColliderProxy& SimulatedBody::Solid(int index) const {
    // A single shape has no children, and Bullet's index of -1 then gives the first solid.
    return *_solids[index >= 0 && index < std::ssize(_solids) ? index : 0];
}

void SimulatedBody::Join() {
    if (_joint || !_jointSettings || !_jointSettings->IsEnabled() || !_object.Parent()) return;
    const RigidBody* above = _object.Parent()->GetComponentInParent<RigidBody>();
    _jointParent = above ? above->_simulated.get() : nullptr;
    if (!_jointParent || !_jointParent->isInWorld()) return;

    btTransform onParent = _jointParent->_objectOnBody;
    // The pivot is the bone object's own position, expressed in the frame of the body above.
    onParent.setOrigin(_jointParent->getWorldTransform().invXform(ToBullet(_after.position)));
    // Bullet measures the second body's turn against the first the other way round from how content does.
    _joint.emplace(*this, *_jointParent, _objectOnBody, onParent, RO_XYZ);
    LimitJoint(*_jointSettings);
    // True stops the two joined bodies from colliding with each other.
    _world.addConstraint(&*_joint, true);
}

/// An animation may have left the bone beyond its limits, and forcing it back would throw the whole body.
void SimulatedBody::LimitJoint(const CharacterJoint& joint) {
    constexpr int kFirstAngle = 3;
    for (int axis = 0; axis < 3; ++axis) {
        const float angle = _joint->getAngle(axis);
        // With limits of -20 and 45 degrees and a bone at 60, the range becomes -20 to 60.
        _joint->setLimit(kFirstAngle + axis, std::min(joint.MinAngles()[axis] * Math::kDegToRad, angle),
                         std::max(joint.MaxAngles()[axis] * Math::kDegToRad, angle));
        // The motor's target speed stays 0, so its force works as friction: a bone of 4 kg resists
        // with up to 1.
        _joint->enableMotor(kFirstAngle + axis, true);
        _joint->setMaxMotorForce(kFirstAngle + axis, kJointFriction * _owner._mass);
    }
}

void SimulatedBody::Unjoin() {
    if (!_joint) return;
    _world.removeConstraint(&*_joint);
    _joint.reset();
}
