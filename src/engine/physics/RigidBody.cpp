/*
 * Turns component calls and settings into motion of a SimulatedBody, which is made once, on first
 * need, and then kept. Changes that affect membership or shape go through Reconsider, which leaves
 * re-entry to the next physics step. Motion goes straight to the simulated body, even while that
 * is outside the world, and is refused here for a kinematic one.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SimulatedBody.h"

void Describe(EnumBuilder<BodyConstraints>& type) {
    type.Value("None", BodyConstraints::None)
        .Value("FreezePositionY", BodyConstraints::FreezePositionY)
        .Value("FreezePosition", BodyConstraints::FreezePosition)
        .Value("FreezeRotation", BodyConstraints::FreezeRotation)
        .Value("Upright", BodyConstraints::Upright)
        .Value("Level", BodyConstraints::Level)
        .Value("FreezeAll", BodyConstraints::FreezeAll);
}

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("_mass", &RigidBody::_mass)
        .Field("_drag", &RigidBody::_drag)
        .Field("_angularDrag", &RigidBody::_angularDrag)
        .Field("_useGravity", &RigidBody::_useGravity)
        .Field("_isKinematic", &RigidBody::_isKinematic)
        .Field("_constraints", &RigidBody::_constraints);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::OnCreate() {
    if (_mass <= 0) {
        Log::Error("{}: _mass must be above 0", DebugName());
        // AddImpulse divides by the mass, and Bullet takes a mass of 0 for a static body.
        _mass = 1;
    }
    // Made with the component, or ahead of it by a pool, rather than in the step in which a ragdoll first falls.
    Simulated();
}

// A body whose mass is wrong waits for its creation, which mends the mass and says so.
void RigidBody::OnPrepare() {
    if (_mass > 0) Simulated();
}

void RigidBody::OnEnable() { Reconsider(); }

void RigidBody::OnDisable() {
    Reconsider();
    // Motion is kept outside the world, so without this the body would carry on with it when
    // enabled again.
    if (_simulated) _simulated->Halt();
}

void RigidBody::OnFieldsChanged() {
    // Mass, damping and gravity are read again on entry; constraints are not, hence the call
    // below.
    Reconsider();
    if (_simulated) _simulated->ApplyConstraints();
}

void RigidBody::Reconsider() { Engine::Get<PhysicsWorld>().Reconsider(this); }

SimulatedBody& RigidBody::Simulated() {
    if (!_simulated) _simulated = std::make_unique<SimulatedBody>(*this, Engine::Get<PhysicsWorld>().Bullet());
    return *_simulated;
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    // The new flag must be set by now, since Reconsider queues the body only if it is not
    // kinematic.
    Reconsider();
    if (_simulated) _simulated->Halt();
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
    if (std::exchange(_constraints, constraints) != constraints && _simulated) _simulated->ApplyConstraints();
}

Vector3 RigidBody::Velocity() const { return _simulated ? FromBullet(_simulated->getLinearVelocity()) : Vector3{}; }

void RigidBody::SetVelocity(Vector3 velocity) {
    // Passes the present spin back in, so that only the linear part changes.
    if (!_isKinematic) Simulated().SetMotion(ToBullet(velocity), Simulated().getAngularVelocity());
}

// An impulse of 10 on a mass of 2 adds a velocity of 5, less what the constraints forbid.
void RigidBody::AddImpulse(Vector3 impulse) { SetVelocity(Velocity() + impulse / _mass); }

void RigidBody::AddImpulseAt(Vector3 impulse, Vector3 worldPoint) {
    if (!_isKinematic) Simulated().AddImpulseAt(ToBullet(impulse), ToBullet(worldPoint));
}

void RigidBody::AddTorque(Vector3 torque) {
    if (!_isKinematic) Simulated().AddAngularImpulse(ToBullet(torque * Time::kPhysicsStep));
}

bool RigidBody::IsAwake() const { return _simulated && _simulated->isInWorld() && _simulated->isActive(); }
