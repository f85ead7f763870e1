#pragma once

#include "engine/scene/Component.h"

/// Keeps its object facing the same way as the camera, so that UI in the world reads squarely.
class LookatCamera : public Component {
public:
    static void Describe(TypeBuilder<LookatCamera>& type);

private:
    void OnFrame() override;

    /// By default the main camera.
    Ref<SceneObject> _cameraTrans;
};
