/*
 * Describes a capsule by radius, height and axis, and works the object's scale into its world
 * shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

void Describe(EnumBuilder<CapsuleCollider::Axis>& type) { type.Values({"X", "Y", "Z"}); }

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("_radius", &CapsuleCollider::_radius)
        .Field("_height", &CapsuleCollider::_height)
        .Field("_axis", &CapsuleCollider::_axis);
}

ConvexShape CapsuleCollider::WorldShape() const {
    const int along = static_cast<int>(_axis);
    const Vector3 scale = AbsoluteScale();
    // The axes across the capsule are the two after `along`, wrapping round: for Z, 2, they are 0
    // and 1. The larger scale wins, since the cross-section must stay round.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    ConvexShape shape =
        Place(ConvexShape::Kind::Capsule, {radius, std::max(radius, _height * scale[along] / 2), radius});
    // The shape stands along its own Y, so a quarter turn lays it along X or Z.
    if (_axis == Axis::X) shape.rotation *= Quaternion::Euler(0, 0, 90);
    if (_axis == Axis::Z) shape.rotation *= Quaternion::Euler(90, 0, 0);
    return shape;
}
