#pragma once

#include "engine/scene/Component.h"

/// Makes the solid colliders on and under its object block paths only while they are enabled, and wherever they go.
class NavMeshObstacle : public Component {
    void OnEnable() override;
    void OnDisable() override;
};
