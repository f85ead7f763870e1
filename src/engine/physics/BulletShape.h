#pragma once

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/ConvexShape.h"

/// Bullet's form of a shape's kind and size. Stays at one address and never allocates.
class BulletShape {
public:
    /// How two shapes lie to one another.
    struct Gap {
        /// Negative when they overlap.
        float distance = Math::kInfinity;
        /// On the other shape, and pointing out of it.
        Vector3 point;
        Vector3 normal;
    };

    BulletShape() = default;
    explicit BulletShape(const ConvexShape& shape) { Resize(shape); }

    /// False when it had that size already.
    bool Resize(const ConvexShape& shape);

    btConvexShape& Get();
    const btConvexShape& Get() const { return const_cast<BulletShape*>(this)->Get(); }
    float SmallestHalfSize() const;

    Gap GapTo(const btTransform& pose, const BulletShape& other, const btTransform& otherPose) const;
    /// Much cheaper than `GapTo`, for it does not ask how deep.
    bool Overlaps(const btTransform& pose, const BulletShape& other, const btTransform& otherPose) const;

private:
    std::variant<btSphereShape, btBoxShape, btCapsuleShape> _shape{std::in_place_type<btSphereShape>, 0.f};
    Vector3 _halfSize;
};
