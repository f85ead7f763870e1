/*
 * Holds a collider's shape in Bullet's terms and measures it against others. `Resize` rebuilds the
 * Bullet shape in place when the size has changed; `GapTo` and `Overlaps` then run Bullet's
 * closest-point search on two shapes at given poses. They differ in the depth solver, and so in
 * what a missing result means.
 */
#include "engine/physics/BulletShape.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletMath.h"

namespace {

/// An object that is scaled to nothing must still have a shape.
constexpr float kMinHalfSize = 0.001f;

/// Without a solver for the depth, shapes whose cores overlap give no result.
btPointCollector ClosestPoints(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                               const btTransform& poseB, btConvexPenetrationDepthSolver* depth) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector closest;
    btGjkPairDetector(&a, &b, &simplex, depth).getClosestPoints(input, closest, nullptr);
    return closest;
}

}  // namespace

bool BulletShape::Resize(const ConvexShape& shape) {
    const Vector3 half = Vector3::Max(shape.halfSize, Vector3::One() * kMinHalfSize);
    // Only the size is compared, not the kind, so one BulletShape must keep to a single kind.
    if (Vector3::Approximately(half, _halfSize)) return false;
    _halfSize = half;
    switch (shape.kind) {
        case ConvexShape::Kind::Box: _shape.emplace<btBoxShape>(ToBullet(half)); break;
        case ConvexShape::Kind::Sphere: _shape.emplace<btSphereShape>(half.x); break;
        // Bullet's height runs between the centres of the two caps. Half sizes of 0.5, 1, 0.5 give
        // a radius of 0.5 and a height of 2 * (1 - 0.5) = 1, which is 2 from tip to tip.
        case ConvexShape::Kind::Capsule: _shape.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x)); break;
    }
    return true;
}

btConvexShape& BulletShape::Get() {
    return std::visit([](btConvexShape& shape) -> btConvexShape& { return shape; }, _shape);
}

float BulletShape::SmallestHalfSize() const { return std::min({_halfSize.x, _halfSize.y, _halfSize.z}); }

BulletShape::Gap BulletShape::GapTo(const btTransform& pose, const BulletShape& other,
                                    const btTransform& otherPose) const {
    btGjkEpaPenetrationDepthSolver depth;
    const btPointCollector closest = ClosestPoints(Get(), pose, other.Get(), otherPose, &depth);
    // The default gap is infinitely wide, so callers that compare distances take no result as far
    // apart.
    if (!closest.m_hasResult) return {};
    return {closest.m_distance, FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld)};
}

bool BulletShape::Overlaps(const btTransform& pose, const BulletShape& other, const btTransform& otherPose) const {
    const btPointCollector closest = ClosestPoints(Get(), pose, other.Get(), otherPose, nullptr);
    // With no depth solver passed in, a missing result counts as an overlap, the opposite of how
    // `GapTo` reads it.
    return !closest.m_hasResult || closest.m_distance <= 0;
}
