#include "foundation/math/CameraUtils.h"

#include "engine/render/Camera.h"

namespace KorviEngine::CameraUtils {

bool ViewToWorldPositionOnPlane(const Camera* camera, Vector2 viewPos, const Plane& worldPlane, Vector3& worldPos) {
    worldPos = Vector3::Zero();
    if (!camera) return false;
    const Ray ray = camera->ViewportPointToRay(viewPos);
    const std::optional<float> distance = worldPlane.Raycast(ray);
    if (distance) worldPos = ray.PointAt(*distance);
    return distance.has_value();
}

}  // namespace KorviEngine::CameraUtils
