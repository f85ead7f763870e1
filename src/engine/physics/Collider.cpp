/*
 * Ties a collider component to its proxy in the physics world. Enabling creates the proxy on first
 * use and adds it; disabling takes it out but keeps it for the next time. Changed fields, or a new
 * body above, make it leave and enter again, because the proxy reads its settings on entry.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("_center", &Collider::_center)
        .Field("_isTrigger", &Collider::_isTrigger)
        .Field("_friction", &Collider::_friction)
        .Field("_bounciness", &Collider::_bounciness);
}

// Defined here and not in the header, where `ColliderProxy` is incomplete and the unique_ptr could
// not destroy it.
Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::AttachedBody() const { return Object().GetComponentInParent<RigidBody>(); }

// A proxy outlives its stay in the world; a serial of 0 tells that it is out.
bool Collider::IsInWorld() const { return _proxy && _proxy->Serial() != 0; }

void Collider::OnEnable() {
    PhysicsWorld& world = Engine::Get<PhysicsWorld>();
    if (!_proxy) _proxy = std::make_unique<ColliderProxy>(*this, world.Bullet());
    world.Add(*_proxy);
}

void Collider::OnDisable() {
    if (IsInWorld()) Engine::Get<PhysicsWorld>().Remove(*_proxy);
}

void Collider::OnFieldsChanged() {
    if (!IsInWorld()) return;
    // Both calls are virtual, so a derived `OnEnable` runs as well: a character controller also
    // loses its ground state and velocity here.
    OnDisable();
    OnEnable();
}

void Collider::OnParentChanged() {
    // A move in the hierarchy that leaves the nearest body the same needs no new entry.
    if (IsInWorld() && _proxy->Body() != AttachedBody()) OnFieldsChanged();
}

ConvexShape Collider::Place(ConvexShape::Kind kind, Vector3 worldHalfSize) const {
    const SceneObject& object = Object();
    // The offset keeps the sign of the scale, so a mirrored object mirrors its centre, while sizes
    // use `AbsoluteScale`.
    const Vector3 center = object.Position() + object.Rotation() * Vector3::Scale(_center, object.WorldScale());
    return {kind, center, object.Rotation(), worldHalfSize};
}

Vector3 Collider::AbsoluteScale() const {
    const Vector3 scale = Object().WorldScale();
    // The larger of each component and its negative is its magnitude: -2 becomes 2.
    return Vector3::Max(scale, -scale);
}
