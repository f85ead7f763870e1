#pragma once

#include "engine/math/Plane.h"

class Camera;

namespace KorviEngine::CameraUtils {

/// Where the view through a viewport point meets the plane. False, with a zero position, when it never does or there
/// is no camera.
bool ViewToWorldPositionOnPlane(const Camera* camera, Vector2 viewPos, const Plane& worldPlane, Vector3& worldPos);

}  // namespace KorviEngine::CameraUtils
