/*
 * Finds the screen rectangle around a figure and the ring at its feet, by projecting eight points
 * and taking their bounds. `Keep` and `LetGo` maintain the registry's list, with at most one entry
 * for each feet object.
 */
#include "engine/ui/KeptFigure.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRegistry.h"

std::optional<Rect> KeptFigure::OnScreen(const Camera& camera) const {
    const SceneObject* object = feet;
    if (!object || !object->IsActiveInHierarchy()) return std::nullopt;
    const Vector3 at = object->Position();
    const Vector3 eye = camera.Object().Position();
    // With `heldSizeBeyond` at 10, a figure 25 away has its ring widened 2.5 times; nearer than 10
    // it stays at 1.
    const float growth = heldSizeBeyond > 0 ? std::max(Vector3::Distance(at, eye) / heldSizeBeyond, 1.0f) : 1;
    const Vector3 side = camera.Object().Right();
    const Vector3 right = side * halfWidth;
    const Vector3 up = Vector3::Up() * height;
    // The ring's nearest, farthest and side points, as the camera sees across the ground.
    const Vector3 across = Vector3{side.x, 0, side.z}.Normalized() * (ringRadius * growth);
    // A quarter turn of `across` on the ground.
    const Vector3 along{-across.z, 0, across.x};
    const std::array points{at + right,  at - right,  at + up + right, at + up - right,
                            at + across, at - across, at + along,      at - along};
    Vector2 min{Math::kInfinity, Math::kInfinity};
    Vector2 max = -min;
    for (const Vector3& point : points) {
        const Vector3 seen = camera.WorldToScreenPoint(point);
        // A point level with the camera or behind it has no usable place on the screen, so the
        // whole figure is given up.
        if (seen.z <= 0) return std::nullopt;
        min = Vector2::Min(min, seen.XY());
        max = Vector2::Max(max, seen.XY());
    }
    return Rect::FromMinMax(min, max);
}

void KeptFigure::Keep(const KeptFigure& figure) {
    if (figure.feet) LetGo(*figure.feet);
    Engine::Get<UiRegistry>().figures.push_back(figure);
}

void KeptFigure::LetGo(const SceneObject& feet) {
    // Entries whose feet are gone are swept out too.
    std::erase_if(Engine::Get<UiRegistry>().figures,
                  [&](const KeptFigure& figure) { return figure.feet.Get() == &feet || !figure.feet; });
}
