#pragma once

#include "engine/scene/Component.h"

class Camera;

/// While enabled, has the screens' camera draw over the game camera on this object.
class CameraStackManager : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> _uiCamera;
    Ref<Camera> _gameCamera;
};
