#include "foundation/math/BoundsTransforms.h"

#include "engine/scene/SceneObject.h"

namespace MathHelper {
namespace {

Vector3 Abs(Vector3 v) { return Vector3::Max(v, -v); }

Vector3 PointOn(const Plane& plane) { return plane.normal * -plane.distance; }

}  // namespace

Vector2 RotateExtents2(Vector2 e, float angle) {
    const float cosine = std::abs(std::cos(angle));
    const float sine = std::abs(std::sin(angle));
    return {cosine * e.x + sine * e.y, sine * e.x + cosine * e.y};
}

float ExtentInDirection(Vector2 extents, Vector2 direction) {
    return ExtentInDirection(Vector3::FromXY(extents), Vector3::FromXY(direction));
}

float ExtentInDirection(Vector3 extents, Vector3 direction) { return Vector3::Dot(Abs(extents), Abs(direction)); }

Vector3 GetBoxMaxCorner(Quaternion boxRot, Vector3 direction) {
    const Vector3 local = KorviEngine::Rotation3d(boxRot).InverseRotateVector(direction);
    return {Math::Sign(local.x), Math::Sign(local.y), Math::Sign(local.z)};
}

Vector3 TransformExtents(const Matrix4& m, Vector3 extents) { return TransformBounds(m, {{}, extents}).extents; }

Vector3 TransformExtents(const SceneObject& tm, Vector3 extents) { return TransformExtents(tm.WorldMatrix(), extents); }

Vector3 TransformExtents(const SimpleTransform& tm, Vector3 extents) {
    return Abs(tm.right() * extents.x) + Abs(tm.up() * extents.y) + Abs(tm.forward() * extents.z);
}

Bounds TransformBounds(const Matrix4& m, const Bounds& bounds) { return bounds.Transformed(m); }

Bounds TransformBounds(const SceneObject& tm, const Bounds& bounds) { return bounds.Transformed(tm.WorldMatrix()); }

Bounds TransformBounds(const SimpleTransform& tm, const Bounds& bounds) {
    return {tm.TransformPoint(bounds.center), TransformExtents(tm, bounds.extents)};
}

Vector3 InverseTransformExtents(const SceneObject& tm, Vector3 extents) {
    return TransformExtents(tm.WorldMatrix().Transposed(), extents);
}

Vector3 InverseTransformExtents(const SimpleTransform& tm, Vector3 extents) {
    return {ExtentInDirection(extents, tm.right()), ExtentInDirection(extents, tm.up()),
            ExtentInDirection(extents, tm.forward())};
}

Bounds InverseTransformBounds(const SceneObject& tm, const Bounds& bounds) {
    return {tm.InverseTransformPoint(bounds.center), InverseTransformExtents(tm, bounds.extents)};
}

Bounds InverseTransformBounds(const SimpleTransform& tm, const Bounds& bounds) {
    return {tm.InverseTransformPoint(bounds.center), InverseTransformExtents(tm, bounds.extents)};
}

Plane TransformPlane(const SceneObject* tm, const Plane& plane) {
    if (!tm) return plane;
    return Plane::FromNormalAndPoint(tm->TransformDirection(plane.normal), tm->TransformPoint(PointOn(plane)));
}

Plane InverseTransformPlane(const SceneObject* tm, const Plane& plane) {
    if (!tm) return plane;
    return Plane::FromNormalAndPoint(tm->InverseTransformDirection(plane.normal),
                                     tm->InverseTransformPoint(PointOn(plane)));
}

}  // namespace MathHelper
