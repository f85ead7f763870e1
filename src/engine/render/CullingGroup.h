#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Camera;

struct BoundingSphere {
    Vector3 center;
    float radius = 0;
};

/// Watches fixed spheres against a camera's view, once a frame before drawing, for as long as it exists.
class CullingGroup {
public:
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    void SetCamera(Camera* camera);

    /// Every sphere begins as invisible. Those in view are reported in the next frame, after its first-frame hooks.
    void SetSpheres(std::vector<BoundingSphere> spheres);
    int SphereCount() const { return static_cast<int>(_spheres.size()); }
    bool IsVisible(int index) const { return _isVisible.at(index); }

    /// A sphere's index, and whether it has come into view or left it.
    Event<int, bool> _OnVisibilityChanged;

    /// Called by the engine.
    static void UpdateAll();

private:
    void Update();

    Ref<Camera> _camera;
    std::vector<BoundingSphere> _spheres;
    std::vector<bool> _isVisible;
    int _setInFrame = 0;
};
