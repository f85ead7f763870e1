/*
 * Answers whether points and boxes are visible to a camera or ahead of an object, and projects
 * boxes onto the screen. The view tests use viewport coordinates, where 0 to 1 spans the view,
 * while IsOnScreen compares pixels with the display size.
 */
#include "foundation/extensions/CameraExtensions.h"

#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/BoundsExtensions.h"
#include "foundation/math/MathHelper.h"

namespace Extensions {

bool IsInView(const Camera& targ, Vector3 worldPoint, float normPadding) {
    const Vector3 viewport = targ.WorldToViewportPoint(worldPoint);
    // The depth test is needed because a point behind the camera can also project to between 0 and
    // 1.
    return viewport.z > 0 && MathHelper::IsInOpenRange(viewport.x, -normPadding, 1 + normPadding) &&
           MathHelper::IsInOpenRange(viewport.y, -normPadding, 1 + normPadding);
}

bool IsPointInFrustrum(const Camera& targ, Vector3 point, float normBorder) {
    // A border is a negative padding: 0.1 leaves the open range from 0.1 to 0.9.
    return IsInView(targ, point, -normBorder);
}

bool IsInFrontOfCamera(const Camera& cam, Vector3 pos) { return cam.WorldToViewportPoint(pos).z > 0; }

bool IsOnScreen(Vector3 worldPos, const Camera* camera) {
    if (!camera) return false;
    const Vector3 screen = camera->WorldToScreenPoint(worldPos);
    const Vector2 size = Display::Size();
    return MathHelper::IsInClosedRange(screen.x, 0, size.x) && MathHelper::IsInClosedRange(screen.y, 0, size.y);
}

bool AreBoundsInView(const Camera& targ, const Bounds& bounds) { return targ.ViewFrustum().Intersects(bounds); }

bool IsInfrontOf(const Component& targ, const Component& other, float distanceOffset) {
    // The dot product measures the offset along the facing direction only, so distance to the side
    // does not count.
    return Vector3::Dot(other.Object().Forward(), targ.Object().Position() - other.Object().Position()) >
           distanceOffset;
}

Bounds WorldToScreenBounds(const Camera& cam, const Bounds& bounds) {
    // Starts at the projected centre, since a default box would draw the origin into the result.
    Bounds screen{cam.WorldToScreenPoint(bounds.center), Vector3::Zero()};
    ForEachCorner(bounds, [&](Vector3 corner) { screen.Encapsulate(cam.WorldToScreenPoint(corner)); });
    return screen;
}

}  // namespace Extensions
