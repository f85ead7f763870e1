/*
 * Moves an upright capsule through a set of solids without physics forces. `Run` cuts the motion
 * into strides; after each one `LeaveSolids` measures the gap to each solid in turn and pushes the
 * capsule out along the path that `WayOut` picks, until a pass pushes nothing or the passes run
 * out. `_center` carries the position through it all, and each solid that was pushed out of is
 * offered to `Note` as an obstruction. The caller gathers the solids with `Reach` before it calls
 * `Run`.
 */
#include "engine/physics/CapsuleWalk.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"

namespace {

constexpr float kStrideInRadii = 0.5f;
constexpr int kMaxPasses = 6;
constexpr float kAllowedOverlap = 0.001f;
constexpr float kGroundGap = 0.02f;
/// A surface is in the way when the cosine between the move and its inside is above this.
constexpr float kMinHeadOn = 0.05f;
constexpr float kMinStepNormalY = 0.05f;

}  // namespace

CapsuleWalk::CapsuleWalk(const ConvexShape& capsule, float stepHeight, float slopeLimit)
    : _capsule(capsule),
      _shape(capsule),
      _stepHeight(stepHeight),
      _minGroundNormalY(std::cos(slopeLimit * Math::kDegToRad)),
      _center(capsule.center) {}

Bounds CapsuleWalk::Reach(Vector3 motion) const {
    return {_capsule.center, _capsule.halfSize + Vector3::One() * (motion.Length() + _stepHeight + kGroundGap)};
}

void CapsuleWalk::Run(Vector3 motion, std::span<ColliderProxy* const> solids) {
    _direction = motion.Normalized();
    // No stride is longer than half the smallest half size, so that thin solids are not skipped.
    // With a radius of 0.4, a motion of 0.5 gives 0.5 / 0.2 = 2.5, thus 3 strides. A motion of
    // zero still makes one, which frees the capsule and looks for ground.
    const int strides = std::max(1, Math::CeilToInt(motion.Length() / (_shape.SmallestHalfSize() * kStrideInRadii)));
    for (int stride = 0; stride < strides; ++stride) {
        // Taken before the stride and its pushes, so that being lifted in one pass does not raise
        // the limit for the next.
        _highestStep = _center.y - _capsule.halfSize.y + _stepHeight;
        _center += motion / static_cast<float>(strides);
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            if (!LeaveSolids(solids)) break;
        }
    }
}

/// False when the capsule was free of them all.
bool CapsuleWalk::LeaveSolids(std::span<ColliderProxy* const> solids) {
    bool wasPushed = false;
    // Starts afresh in each pass, so the answer comes from the last one, nearest to where the
    // capsule ends.
    _isOnGround = false;
    for (const ColliderProxy* solid : solids) {
        const auto gap = _shape.GapTo(ToBullet(_center, {}), solid->Shape(), solid->getWorldTransform());
        _isOnGround |= gap.distance <= kGroundGap && Supports(*solid, gap);
        if (gap.distance >= -kAllowedOverlap) continue;
        _center += WayOut(*solid, gap);
        Note(*solid, gap);
        wasPushed = true;
    }
    return wasPushed;
}

bool CapsuleWalk::Supports(const ColliderProxy& solid, const BulletShape::Gap& gap) const {
    if (gap.normal.y >= _minGroundNormalY) return true;
    return gap.normal.y > kMinStepNormalY && solid.Owner().WorldBounds().Max().y <= _highestStep + kGroundGap;
}

Vector3 CapsuleWalk::WayOut(const ColliderProxy& solid, const BulletShape::Gap& gap) const {
    const float depth = -gap.distance;
    // Straight up, the way out of a slope is longer than its depth: with a depth of 0.1 and a
    // normal.y of 0.8 the lift is 0.125, and 0.125 * 0.8 = 0.1.
    if (gap.normal.y >= _minGroundNormalY) return Vector3::Up() * (depth / gap.normal.y);
    if (gap.normal.y <= -_minGroundNormalY) return gap.normal * depth;
    if (!Supports(solid, gap)) {
        const Vector3 level{gap.normal.x, 0, gap.normal.z};
        // Sized so that the level push still covers the full depth along the normal. For a normal
        // of (0.8, 0.6, 0) and a depth of 0.08 the push is 0.1 along X, and 0.1 * 0.8 = 0.08. Flat
        // ground and ceilings have returned above, so `level` is not zero.
        return level * (depth / level.LengthSquared());
    }

    // The round foot rises until it rests on the step's edge.
    const float radius = _capsule.halfSize.x;
    // The centre of the lower cap, not the tip of the capsule.
    const float footY = _center.y - _capsule.halfSize.y + radius;
    // With a radius of 0.5 and the edge 0.3 away on the level, the cap's centre must be 0.4 above
    // the edge. The inner maximum keeps the root valid when the point lies farther out than the
    // radius.
    const float above = std::sqrt(std::max(0.f, radius * radius - (gap.point - _center).XZ().LengthSquared()));
    return Vector3::Up() * std::max(0.f, gap.point.y + above - footY);
}

void CapsuleWalk::Note(const ColliderProxy& solid, const BulletShape::Gap& gap) {
    // The normal points out of the solid, so moving into it makes the dot product negative. Once
    // the array is full, further obstructions are dropped.
    if (-Vector3::Dot(gap.normal, _direction) < kMinHeadOn || _obstructionCount == _obstructions.size()) return;
    const auto isSame = [&](const Obstruction& known) { return known.collider == &solid.Owner(); };
    if (std::ranges::any_of(Obstructions(), isSame)) return;
    _obstructions[_obstructionCount++] = {&solid.Owner(), gap.point, gap.normal};
}
