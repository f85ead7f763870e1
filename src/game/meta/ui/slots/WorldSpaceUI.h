#pragma once

#include "engine/scene/SceneObject.h"

class Canvas;

/// Ties a canvas that stands in the scene to the main camera.
class WorldSpaceUI : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[WorldSpaceUI] ";

    static void Describe(TypeBuilder<WorldSpaceUI>& type);

private:
    void OnCreate() override;

    Ref<Canvas> _canvas;
};
