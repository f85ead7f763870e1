#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuAssets.h"
#include "engine/render/gl/Programs.h"

/// The shaders' `View` block, byte for byte. Light is linear; the fog's colour is as authored.
struct ViewUniforms {
    Matrix4 viewProjection;
    Matrix4 worldToShadow;
    Vector3 eye;
    float time = 0;
    Vector3 toSun = Vector3::Up();
    float shadowStrength = 0;
    Vector3 sun;
    float night = 0;
    Vector3 sky;
    float fogStart = 0;
    Vector3 equator;
    float fogPerMetre = 0;
    Vector3 ground;
    float shadowTexel = 0;
    Vector3 fog;
    float shadowBias = 0;
    Vector2 lightMapMin;
    Vector2 lightMapPerMetre;
};

enum class DepthMode { Ignore, Test, TestAndWrite };

/// What every pass draws through.
class GlDevice {
public:
    GlDevice();

    const GraphicsDevice& Description() const { return _description; }

    void SetView(const ViewUniforms& view);

    /// Whatever does not write depth is blended.
    static void SetDepthMode(DepthMode mode);
    static void ClearDepth();

    /// With the 32-bit indices of the bound vertex array.
    void Draw(GLenum topology, size_t firstIndex, size_t indexCount, size_t instances = 1);

    Programs programs;
    GpuAssets assets;
    DrawStats stats;

private:
    GraphicsDevice _description;
    GlBuffer _view;
};
