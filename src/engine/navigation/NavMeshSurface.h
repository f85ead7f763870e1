#pragma once

#include "engine/core/Layers.h"
#include "engine/navigation/BakeInput.h"
#include "engine/scene/Component.h"

/// Gives its scene a navigation mesh, baked once from the fixed colliders that are there when the scene is created.
class NavMeshSurface : public Component {
public:
    static void Describe(TypeBuilder<NavMeshSurface>& type);

    NavMeshSurface();

    BakeInput CollectInput() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Collect(const SceneObject& object, BakeInput& input) const;
    Bounds BakeBounds(const BakeInput& input) const;

    LayerMask _walkableLayers;
    LayerMask _blockingLayers;
    int _area = 0;
    /// Ground beyond this box around the object need not be baked; its height is not used. Zero takes all there is.
    Vector3 _size;
    float _agentRadius = 0.4f;
    float _agentHeight = 1.8f;
    float _stepHeight = 0.3f;
    /// In degrees.
    float _slopeLimit = 45;
};
