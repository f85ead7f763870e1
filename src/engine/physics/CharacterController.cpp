/*
 * Carries a character through the world on request. `Move` asks the physics world for the solids
 * within reach, lets a `CapsuleWalk` find the way, and puts the result on the object and then on
 * the proxy. The end position, the ground flag and the velocity are stored before any hit is
 * reported, so handlers that query the controller see the finished move.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleWalk.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Contacts.h"
#include "engine/scene/SceneObject.h"

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Base<Collider>()
        .Field("_radius", &CharacterController::_radius)
        .Field("_height", &CharacterController::_height)
        .Field("_stepHeight", &CharacterController::_stepHeight)
        .Field("_slopeLimit", &CharacterController::_slopeLimit);
}

// Half the default height puts the capsule's foot at the object's origin: 1.8 / 2 = 0.9.
CharacterController::CharacterController() { _center.y = _height / 2; }

void CharacterController::OnEnable() {
    Collider::OnEnable();
    // Must follow the base call, since entering the world clears the proxy's movable mark.
    Proxy()->MarkMovable();
    _endedOnGround = false;
    _velocity = {};
}

// Ignores the object's rotation, so a tilted object still has an upright capsule.
ConvexShape CharacterController::WorldShape() const {
    const Vector3 scale = AbsoluteScale();
    const float radius = _radius * std::max(scale.x, scale.z);
    return {ConvexShape::Kind::Capsule,
            Object().Position() + Vector3::Scale(_center, scale),
            Quaternion::Identity(),
            {radius, std::max(radius, _height * scale.y / 2), radius}};
}

void CharacterController::Move(Vector3 motion) {
    if (!IsActiveAndEnabled()) return;
    CapsuleWalk walk(WorldShape(), _stepHeight, _slopeLimit);
    walk.Run(motion, Engine::Get<PhysicsWorld>().SolidsNear(*Proxy(), walk.Reach(motion)));

    Object().SetPosition(Object().Position() + walk.Travel());
    Proxy()->FollowObject();
    // Read back from the object, so that the exact comparison in `IsGrounded` works on the value
    // the object itself reports.
    _endPosition = Object().Position();
    _endedOnGround = walk.IsOnGround();
    RecordTravel(walk.Travel());

    for (const auto& [collider, point, normal] : walk.Obstructions()) {
        // A handler may destroy the controller or a collider still waiting its turn, so both are
        // checked before each call.
        if (collider && IsAlive())
            Contacts::SendControllerHit(Object(), {*collider, point, normal, motion.Normalized()});
    }
}

bool CharacterController::IsGrounded() const { return _endedOnGround && Object().Position() == _endPosition; }

void CharacterController::RecordTravel(Vector3 travel) {
    if (std::exchange(_velocityFrame, Time::FrameCount()) != _velocityFrame) _velocity = {};
    // Moves within one frame add up: with a delta of 0.1, travels of 0.1 and 0.2 make 3 per
    // second. It is travel achieved, not motion asked for, and a delta of zero cannot be divided
    // by.
    if (Time::Delta() > 0) _velocity += travel / Time::Delta();
}

Vector3 CharacterController::Velocity() const {
    return Time::FrameCount() - _velocityFrame <= 1 ? _velocity : Vector3::Zero();
}
