#pragma once

#include "engine/math/Quaternion.h"
#include "engine/render/gl/GlDevice.h"

struct QualityLevel;

class Camera;

/// The sun's depth picture of what a camera sees near the ground.
class ShadowMap {
public:
    /// Aims the map, and tells `view` how to read it.
    void Fit(const Camera& camera, Quaternion sunRotation, float distance, ViewUniforms& view);

    /// Casters are drawn between these two. The end leaves the map bound to its unit.
    void Begin(GlDevice& device);
    void End();

    /// What may cast a shadow into the map.
    const Matrix4& ViewProjection() const { return _viewProjection; }

private:
    void Allocate(const QualityLevel& quality);

    int _size = 0;
    /// The soft shadows' taps each blend four texels; the others take the nearest.
    bool _isFiltered = false;
    GlTexture _depth;
    GlFramebuffer _framebuffer;
    Matrix4 _viewProjection;
};
