#pragma once

#include "engine/math/Vector3.h"

class Collider;

/// A touch between a moving rigid body and a solid collider, as one of the two sees it.
struct Collision {
    /// The other side.
    Collider& collider;
    Vector3 point;
    /// Points away from the other side.
    Vector3 normal;
};

/// Something that stood in the way of a character controller's move.
struct ControllerHit {
    Collider& collider;
    Vector3 point;
    Vector3 normal;
    /// Of the move that was asked for; of unit length.
    Vector3 moveDirection;
};
