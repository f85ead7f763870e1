#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

class Camera;
class SceneObject;

/// A figure that stands in the world, which a world canvas keeping apart does not take its place over, as it does not
/// over a panel: from its object's position up to its height and as wide as a body, with a ring on the ground about its
/// feet.
struct KeptFigure {
    Ref<SceneObject> feet;
    float height = 0;
    float halfWidth = 0;
    float ringRadius = 0;
    /// How far from the camera, in metres, the ring stays at its size before it grows to keep its size on the screen;
    /// 0 where it does not grow.
    float heldSizeBeyond = 0;

    /// In pixels; none where the figure is gone or stands behind the camera.
    std::optional<Rect> OnScreen(const Camera& camera) const;

    /// Kept clear from now on, until it is let go.
    static void Keep(const KeptFigure& figure);
    static void LetGo(const SceneObject& feet);
};
