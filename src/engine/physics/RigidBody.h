#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class SimulatedBody;

/// The world axes along or about which a body cannot move.
enum class BodyConstraints {
    None = 0,
    FreezePositionY = 2,
    FreezePosition = 7,
    FreezeRotation = 56,
    /// Turns about Y only.
    Upright = 40,
    /// Slides and turns on a level.
    Level = FreezePositionY | Upright,
    FreezeAll = FreezePosition | FreezeRotation,
};

void Describe(EnumBuilder<BodyConstraints>& type);

/// Hands its object, with the colliders on and under it, to the simulation. While it is kinematic or has no enabled
/// collider, it costs nothing and simply goes where its object goes. Moving the object places the body.
class RigidBody : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    float Mass() const { return _mass; }

    bool IsKinematic() const { return _isKinematic; }
    /// Becoming kinematic ends all motion.
    void SetKinematic(bool isKinematic);

    BodyConstraints Constraints() const { return _constraints; }
    /// Ends the motion that the constraints forbid.
    void SetConstraints(BodyConstraints constraints);

    /// A kinematic body ignores everything that sets motion.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    void AddImpulse(Vector3 impulse);
    void AddImpulseAt(Vector3 impulse, Vector3 worldPoint);
    /// Acts for the length of the next physics step.
    void AddTorque(Vector3 torque);

    /// False while kinematic, and once the body has come to rest.
    bool IsAwake() const;

private:
    friend class SimulatedBody;
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnPrepare() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void Reconsider();
    SimulatedBody& Simulated();

    float _mass = 1;
    /// The share of its speed and of its spin that the body loses in a second.
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    BodyConstraints _constraints = BodyConstraints::None;
    std::unique_ptr<SimulatedBody> _simulated;
};
