/*
 * Answers ray and sphere casts against the colliders in the physics world, and counts them. Both
 * kinds share one short-lived object: Bullet's broadphase hands it candidates along the way, and
 * it tests the shapes of those that pass the layer and trigger filters. A hit shortens the reach,
 * so later candidates are tested only up to it and the last hit kept is the nearest, in whatever
 * order they come.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float kFarthest = 1e5f;
// Widens a collider's box so that the tested stretch starts a little before its surface, not on
// it.
constexpr float kClipMargin = 0.1f;

Physics::CastCount gCasts;

/// Finds the first collider in the way of a sphere; a ray is one without a radius.
class Cast : public btBroadphaseRayCallback {
public:
    Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Physics::Triggers triggers)
        : _ray(ray), _radius(radius), _reach(std::min(maxDistance, kFarthest)), _layers(layers), _triggers(triggers) {
        for (int axis = 0; axis < 3; ++axis) {
            // Bullet's box test multiplies by these inverses, so an axis along which the ray does
            // not move gets a huge number in place of a division by zero.
            m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = _reach;
    }

    std::optional<RaycastHit> Run() {
        // Written as a negation so that a NaN distance, which std::min passes through, is refused
        // along with zero and negative ones.
        if (!(_reach > 0) || _ray.direction == Vector3::Zero()) return std::nullopt;
        const btVector3 halfSize(_radius, _radius, _radius);
        btBroadphaseInterface& broadphase = *Engine::Get<PhysicsWorld>().Bullet().getBroadphase();
        broadphase.rayTest(ToBullet(_ray.origin), ToBullet(_ray.PointAt(_reach)), *this, -halfSize, halfSize);
        return _nearest;
    }

private:
    bool process(const btBroadphaseProxy* handle) override {
        ColliderProxy* proxy = ColliderProxy::Of(*handle);
        if (!proxy || !_layers.Contains(proxy->Layer())) return true;
        if (proxy->IsTrigger() && _triggers == Physics::Triggers::Ignore) return true;

        // Bullet's tolerances grow with the length of a cast, so only the stretch by the collider is tested.
        Bounds bounds = Bounds::FromMinMax(FromBullet(handle->m_aabbMin), FromBullet(handle->m_aabbMax));
        bounds.extents += Vector3::One() * (_radius + kClipMargin);
        const std::optional<float> from = bounds.Raycast(_ray);
        // The grown box's diagonal is the longest way through it, so the stretch covers the whole
        // collider. With a reach of 100, an entry at 20 and a diagonal of 5, the test runs from 20
        // to 25.
        if (from && *from < _reach) Test(*proxy, *from, std::min(_reach, *from + bounds.Size().Length()));
        return true;
    }

    void Test(ColliderProxy& proxy, float from, float to) {
        const btTransform start = ToBullet(_ray.PointAt(from), {});
        const btTransform end = ToBullet(_ray.PointAt(to), {});
        const auto keep = [&](float fraction, const btVector3& point, const btVector3& normal) {
            // The fraction is of the stretch, not of the whole cast: 0.4 between 20 and 25 makes
            // the new reach 22, and a box entered at 23 is then skipped.
            _reach = Math::LerpUnclamped(from, to, fraction);
            _nearest = RaycastHit{&proxy.Owner(), FromBullet(point), FromBullet(normal), _reach};
        };
        const btCollisionShape* shape = proxy.getCollisionShape();
        if (_radius > 0) {
            const btSphereShape sphere(_radius);
            btCollisionWorld::ClosestConvexResultCallback hit(start.getOrigin(), end.getOrigin());
            btCollisionWorld::objectQuerySingle(&sphere, start, end, &proxy, shape, proxy.getWorldTransform(), hit, 0);
            if (hit.hasHit()) keep(hit.m_closestHitFraction, hit.m_hitPointWorld, hit.m_hitNormalWorld);
        } else {
            btCollisionWorld::ClosestRayResultCallback hit(start.getOrigin(), end.getOrigin());
            btCollisionWorld::rayTestSingle(start, end, &proxy, shape, proxy.getWorldTransform(), hit);
            if (hit.hasHit()) keep(hit.m_closestHitFraction, hit.m_hitPointWorld, hit.m_hitNormalWorld);
        }
    }

    Ray _ray;
    float _radius;
    float _reach;
    LayerMask _layers;
    Physics::Triggers _triggers;
    std::optional<RaycastHit> _nearest;
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // Counted before the checks in Run, so a cast of no length counts too.
    ++gCasts.rays;
    return Cast(ray, 0, maxDistance, layers, triggers).Run();
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                              Triggers triggers) {
    ++gCasts.spheres;
    return Cast(ray, radius, maxDistance, layers, triggers).Run();
}

Physics::CastCount Physics::CastsMade() { return gCasts; }

bool Physics::LayersMeet(int layer, int otherLayer) {
    return Engine::Get<PhysicsWorld>().LayersThatMeet(layer).Contains(otherLayer);
}
