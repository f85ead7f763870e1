#pragma once

#include "engine/scene/SceneObject.h"

class CanvasScaler;

/// Chooses once, when created, whether a canvas scales as on a phone or as on a tablet.
class ProjectCanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<ProjectCanvasScaler>& type);

    /// Large, and less than twice as long as it is wide.
    static bool IsTablet();

private:
    void OnCreate() override;

    Ref<CanvasScaler> _canvasScaler;
    float _matchPhone = 0;
    float _matchTablet = 0;
};
