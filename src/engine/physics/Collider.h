#pragma once

#include <memory>

#include "engine/physics/Collision.h"
#include "engine/physics/ConvexShape.h"
#include "engine/scene/Component.h"

class ColliderProxy;
class RigidBody;

/// A shape that blocks or, as a trigger, only reports. It follows its object, and costs nothing while disabled.
/// Its layer is the one its object has when it is enabled.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    float Friction() const { return _friction; }
    float Bounciness() const { return _bounciness; }

    /// The nearest rigid body on this object or above it, or null.
    RigidBody* AttachedBody() const;

    virtual ConvexShape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

    /// For the physics module. Null until the collider is first enabled.
    ColliderProxy* Proxy() const { return _proxy.get(); }

protected:
    void OnEnable() override;

    /// A shape of this size around `_center`, placed as the object is.
    ConvexShape Place(ConvexShape::Kind kind, Vector3 worldHalfSize) const;
    Vector3 AbsoluteScale() const;

    Vector3 _center;

private:
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnParentChanged() override;
    bool IsInWorld() const;

    bool _isTrigger = false;
    float _friction = 0.7f;
    float _bounciness = 0;
    std::unique_ptr<ColliderProxy> _proxy;
};
