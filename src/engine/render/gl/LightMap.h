#pragma once

#include <vector>

#include "engine/render/gl/SpritePass.h"

class Camera;

/// The ground ahead of the camera as seen from above. Its colour is the light of lamps and fires, and its alpha the
/// shade right under characters.
class LightMap {
public:
    LightMap(GlDevice& device, SpritePass& sprites);

    /// Leaves the map bound to its unit, and tells `view` where it lies.
    void Paint(const Camera& camera, std::span<const Vector3> characters, ViewUniforms& view);

private:
    void CollectLights(const Camera& camera, const ViewUniforms& view);
    void Draw(Vector2 min);

    GlDevice& _device;
    SpritePass& _sprites;
    RenderTarget _target;
    std::vector<SpriteQuad> _pools;
};
