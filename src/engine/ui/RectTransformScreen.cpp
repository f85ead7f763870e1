/*
 * Converts between a rectangle's own space, the world and the screen. World and screen queries
 * first place the rectangle and those above it, so they reflect changes made since the last
 * layout. Without a canvas, world x and y are taken as screen pixels.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

Canvas* RectTransform::RootCanvas() const {
    if (_nearestCanvasVersion != SceneObject::HierarchyVersion()) {
        _nearestCanvasVersion = SceneObject::HierarchyVersion();
        _nearestCanvas = Object().GetComponentInParent<Canvas>();
    }
    // The nearest canvas is cached by hierarchy version, but its root is asked for at each call.
    return _nearestCanvas ? &_nearestCanvas->Root() : nullptr;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    PlaceWithParents();
    const Rect area = LocalRect();
    const SceneObject& object = Object();
    return {object.TransformPoint({area.x, area.y, 0}), object.TransformPoint({area.x, area.YMax(), 0}),
            object.TransformPoint({area.XMax(), area.YMax(), 0}), object.TransformPoint({area.XMax(), area.y, 0})};
}

Rect RectTransform::ScreenRect(const Camera* camera) const {
    const Canvas* canvas = RootCanvas();
    Vector2 min{Math::kInfinity, Math::kInfinity};
    // Starting inside out lets the first corner set both bounds. For a rotated rectangle the
    // result is the upright box around it.
    Vector2 max = -min;
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 point = canvas ? canvas->WorldToScreen(corner, camera) : corner.XY();
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vector3> RectTransform::ScreenToWorld(Vector2 screenPoint, const Camera* camera) const {
    PlaceWithParents();
    const Canvas* canvas = RootCanvas();
    if (!canvas) return Vector3::FromXY(screenPoint, Object().Position().z);
    return canvas->ScreenToWorld(screenPoint, Object(), camera);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector3> world = ScreenToWorld(screenPoint, camera);
    const Vector3 scale = Object().WorldScale();
    // A scale of zero on x or y flattens the rectangle, and there is no way back to a local point.
    if (!world || scale.x == 0 || scale.y == 0) return std::nullopt;
    return Object().InverseTransformPoint(*world).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = ScreenToLocal(screenPoint, camera);
    // Tested in local space, so rotation is respected, unlike in the box that ScreenRect gives.
    return local && LocalRect().Contains(*local);
}
