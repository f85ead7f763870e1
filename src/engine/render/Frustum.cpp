/*
 * Takes planes out of a world-to-clip matrix and passes a shape unless it lies wholly behind one
 * of them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

#include "engine/math/Matrix4.h"

namespace {

Plane ToPlane(Vector4 equation) {
    const float length = equation.XYZ().Length();
    return {equation.XYZ() / length, equation.w / length};
}

}  // namespace

Frustum Frustum::FromMatrix(const Matrix4& worldToClip) {
    Frustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        // Inside means -w <= x <= w, so w + x and w - x must not be negative.
        frustum.planes[2 * axis] = ToPlane(worldToClip.Row(3) + worldToClip.Row(axis));
        frustum.planes[2 * axis + 1] = ToPlane(worldToClip.Row(3) - worldToClip.Row(axis));
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // The box's reach along the normal: (0.6, -0.8, 0) with extents (1, 2, 3) gives 2.2.
        const float reach = Vector3::Dot(Vector3::Max(plane.normal, -plane.normal), bounds.extents);
        return plane.SignedDistance(bounds.center) >= -reach;
    });
}

bool Frustum::Intersects(Vector3 center, float radius) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.SignedDistance(center) >= -radius; });
}
