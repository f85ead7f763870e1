/*
 * Registers the box's size as a field and builds its world shape from half the scaled size.
 */
#include "engine/physics/BoxCollider.h"

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("_size", &BoxCollider::_size);
}

ConvexShape BoxCollider::WorldShape() const {
    return Place(ConvexShape::Kind::Box, Vector3::Scale(_size, AbsoluteScale()) / 2);
}
