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

}  // namespace

bool BulletShape::Resize(const ConvexShape& shape) {
    const Vector3 half = Vector3::Max(shape.halfSize, Vector3::One() * kMinHalfSize);
    if (Vector3::Approximately(half, _halfSize)) return false;
    _halfSize = half;
    switch (shape.kind) {
        case ConvexShape::Kind::Box: _shape.emplace<btBoxShape>(ToBullet(half)); break;
        case ConvexShape::Kind::Sphere: _shape.emplace<btSphereShape>(half.x); break;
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
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    input.m_transformB = otherPose;
    btPointCollector closest;
    btGjkPairDetector(&Get(), &other.Get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult) return {};
    return {closest.m_distance, FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld)};
}
