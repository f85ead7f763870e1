/*
 * A collider shaped as a capsule along one of its object's axes.
 */
#pragma once

#include "engine/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    // `WorldShape` uses these values as vector indices, so X, Y, Z must stay 0, 1, 2.
    enum class Axis { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

    ConvexShape WorldShape() const override;

private:
    float _radius = 0.5f;
    /// From tip to tip.
    float _height = 2;
    Axis _axis = Axis::Y;
};

void Describe(EnumBuilder<CapsuleCollider::Axis>& type);
