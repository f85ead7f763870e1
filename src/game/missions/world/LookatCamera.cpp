/*
 * Copies the camera's rotation onto its object each frame and keeps the main camera once found;
 * without a camera the rotation stays.
 */
#include "game/missions/world/LookatCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void LookatCamera::Describe(TypeBuilder<LookatCamera>& type) {
    type.Field("_cameraTrans", &LookatCamera::_cameraTrans);
}

void LookatCamera::OnFrame() {
    if (!_cameraTrans) {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        _cameraTrans = &camera->Object();
    }
    Object().SetRotation(_cameraTrans->Rotation());
}
