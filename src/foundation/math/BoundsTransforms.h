#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Plane.h"
#include "foundation/math/SimpleTransform.h"

/// Carries boxes and planes between frames. Extents are the half sizes of an axis-aligned box, so they grow when the
/// box is turned, in either direction.
namespace MathHelper {

/// `angle` is in radians.
Vector2 RotateExtents2(Vector2 e, float angle);
/// The box's half width along a unit direction.
float ExtentInDirection(Vector2 extents, Vector2 direction);
float ExtentInDirection(Vector3 extents, Vector3 direction);
/// The corner that lies farthest along `direction`, as 1 or -1 on each of the box's own axes.
Vector3 GetBoxMaxCorner(Quaternion boxRot, Vector3 direction);

Vector3 TransformExtents(const Matrix4& m, Vector3 extents);
Vector3 TransformExtents(const SceneObject& tm, Vector3 extents);
Vector3 TransformExtents(const SimpleTransform& tm, Vector3 extents);
Bounds TransformBounds(const Matrix4& m, const Bounds& bounds);
Bounds TransformBounds(const SceneObject& tm, const Bounds& bounds);
Bounds TransformBounds(const SimpleTransform& tm, const Bounds& bounds);

/// Extents go through the transposed matrix, which undoes an object's rotation but applies its scale again.
Vector3 InverseTransformExtents(const SceneObject& tm, Vector3 extents);
Vector3 InverseTransformExtents(const SimpleTransform& tm, Vector3 extents);
Bounds InverseTransformBounds(const SceneObject& tm, const Bounds& bounds);
Bounds InverseTransformBounds(const SimpleTransform& tm, const Bounds& bounds);

/// The normal only turns, so the object's scale should be even. Without an object the plane stays as it is.
Plane TransformPlane(const SceneObject* tm, const Plane& plane);
Plane InverseTransformPlane(const SceneObject* tm, const Plane& plane);

}  // namespace MathHelper
