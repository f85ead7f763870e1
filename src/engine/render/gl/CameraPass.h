#pragma once

#include <functional>
#include <vector>

#include "engine/render/gl/LightMap.h"
#include "engine/render/gl/ListPass.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SurfacePass.h"

/// Draws the world as cameras see it: shadows, lamp light, meshes, particles and the lists that lie in it.
class CameraPass {
public:
    /// `interlude` is called between a camera's shadows and its world, whose target it may use.
    CameraPass(GlDevice& device, ListPass& lists, std::function<void()> interlude);

    /// Once for each picture, before `Draw`.
    void Gather() { _surfaceQueue.Gather(); }

    /// Over what the target holds, after clearing it as a base camera asks.
    void Draw(const Camera& camera, const RenderTarget& target);

private:
    unsigned PrepareSurfaces(const Camera& camera, ViewUniforms& view);
    void DrawParticles(const Camera& camera, const ViewUniforms& view);
    void GatherLists(const Camera& camera);
    void SubmitDebugLines();

    GlDevice& _device;
    ListPass& _lists;
    std::function<void()> _interlude;
    SpritePass _sprites;
    SurfacePass _surfaces;
    LightMap _lightMap;
    ShadowMap _shadowMap;
    GlTexture _grain;

    SurfaceQueue _surfaceQueue;
    std::vector<SpriteQuad> _particles;
    DrawQueue _listQueue;
    DrawList _hiddenLines;
    DrawList _topLines;
};
