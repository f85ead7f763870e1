/*
 * Casts a ray from its object towards the camera each frame, and opens a hole in the material
 * where the object appears in view if the ray hits anything on the layer mask. Size 0 means no
 * hole.
 */
#include "game/missions/world/SeeThrough.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kRayLength = 3000;
constexpr float kHoleSize = 1.5f;

}  // namespace

void SeeThrough::Describe(TypeBuilder<SeeThrough>& type) {
    type.Field("_seeThroughMaterial", &SeeThrough::_seeThroughMaterial)
        .Field("_camera", &SeeThrough::_camera)
        .Field("_layerMask", &SeeThrough::_layerMask);
}

void SeeThrough::OnFrame() {
    // Looked up again on later frames for as long as there is no camera.
    if (!_camera) _camera = Camera::Main();
    if (!_camera || !_seeThroughMaterial) return;
    const Vector3 position = Object().Position();
    const Ray toCamera{position, (_camera->Object().Position() - position).Normalized()};
    const bool isHidden = Physics::Raycast(toCamera, kRayLength, _layerMask).has_value();
    const Vector3 inView = _camera->WorldToViewportPoint(position);

    PropertyBlock& properties = _seeThroughMaterial->Properties();
    properties.SetFloat(SIZE_ID, isHidden ? kHoleSize : 0);
    // Written even while the hole is closed, so that it opens in the right place.
    properties.SetVector(POS_ID, {inView.x, inView.y, inView.z, 0});
}

/// The material outlives the scene, and would carry the hole into the next.
void SeeThrough::OnDisable() {
    if (_seeThroughMaterial) _seeThroughMaterial->Properties().SetFloat(SIZE_ID, 0);
}
