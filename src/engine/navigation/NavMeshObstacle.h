#pragma once

#include "engine/scene/Component.h"

/// Makes the solid colliders on and under its object block paths only while they are enabled, and wherever they go.
class NavMeshObstacle : public Component {
public:
    static void Describe(TypeBuilder<NavMeshObstacle>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};
