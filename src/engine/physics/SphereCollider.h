/*
 * A ball-shaped collider whose one setting is a radius before scaling.
 */
#pragma once

#include "engine/physics/Collider.h"

class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    ConvexShape WorldShape() const override;

private:
    float _radius = 0.5f;
};
