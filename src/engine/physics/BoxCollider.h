/*
 * A collider that adds a size to the base and gives its own world shape.
 */
#pragma once

#include "engine/physics/Collider.h"

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    ConvexShape WorldShape() const override;

private:
    Vector3 _size = Vector3::One();
};
