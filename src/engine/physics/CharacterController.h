#pragma once

#include "engine/physics/Collider.h"

/// An upright capsule that moves only when told to, slides along what is solid and steps onto what is low.
class CharacterController : public Collider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    CharacterController();

    /// Moves the object, then calls `OnControllerHit` once for each collider that was in the way. Ground that is
    /// merely walked along is not in the way. Does nothing while disabled.
    void Move(Vector3 motion);

    /// Whether the last move ended on ground. False once anything else has moved the object.
    bool IsGrounded() const;

    /// What the moves of this frame, or else of the one before, achieved per second; zero when there were none.
    Vector3 Velocity() const;

    ConvexShape WorldShape() const override;

private:
    void OnEnable() override;
    void RecordTravel(Vector3 travel);

    float _radius = 0.4f;
    float _height = 1.8f;
    float _stepHeight = 0.3f;
    /// In degrees.
    float _slopeLimit = 45;

    bool _endedOnGround = false;
    Vector3 _endPosition;
    Vector3 _velocity;
    int _velocityFrame = 0;
};
