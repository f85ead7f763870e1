#pragma once

#include <array>
#include <span>

#include "engine/core/Ref.h"
#include "engine/physics/BulletShape.h"

class Collider;
class ColliderProxy;

/// One move of a character controller: short strides, after each of which the capsule is pushed out of whatever it has
/// entered. Ground and steps push straight up, so that nobody slides on a slope; walls push on the level.
class CapsuleWalk {
public:
    struct Obstruction {
        Ref<Collider> collider;
        Vector3 point;
        Vector3 normal;
    };

    CapsuleWalk(const ConvexShape& capsule, float stepHeight, float slopeLimit);

    /// All that the move may touch.
    Bounds Reach(Vector3 motion) const;
    void Run(Vector3 motion, std::span<ColliderProxy* const> solids);

    Vector3 Travel() const { return _center - _capsule.center; }
    bool IsOnGround() const { return _isOnGround; }
    std::span<const Obstruction> Obstructions() const { return std::span(_obstructions).first(_obstructionCount); }

private:
    bool LeaveSolids(std::span<ColliderProxy* const> solids);
    bool Supports(const ColliderProxy& solid, const BulletShape::Gap& gap) const;
    Vector3 WayOut(const ColliderProxy& solid, const BulletShape::Gap& gap) const;
    void Note(const ColliderProxy& solid, const BulletShape::Gap& gap);

    ConvexShape _capsule;
    BulletShape _shape;
    float _stepHeight;
    float _minGroundNormalY;

    Vector3 _center;
    Vector3 _direction;
    /// The top of the highest step that the present stride may climb.
    float _highestStep = 0;
    bool _isOnGround = false;
    std::array<Obstruction, 8> _obstructions;
    size_t _obstructionCount = 0;
};
