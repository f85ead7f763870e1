/*
 * Registers the radius field and gives the sphere's shape in the world.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("_radius", &SphereCollider::_radius);
}

ConvexShape SphereCollider::WorldShape() const {
    const Vector3 scale = AbsoluteScale();
    // The largest axis wins: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return Place(ConvexShape::Kind::Sphere, Vector3::One() * (_radius * std::max({scale.x, scale.y, scale.z})));
}
