/*
 * Paints a map, seen from above, of the lamp light and the shade under characters around a camera.
 * `Paint` gathers flat quads for both, tells the view where the map lies, draws the quads and
 * leaves the result bound to its unit. Light gathers in the colour channels and shade in alpha.
 * Painting replaces the device's view uniforms and the bound target, so a caller must set its own
 * again before drawing the world.
 */
#include "engine/render/gl/LightMap.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/particles/ParticleField.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kTexels = 256;
constexpr float kMetres = 72;
constexpr float kMetresAhead = 24;
constexpr float kShadeRadius = 0.85f;
constexpr Color kShade{0, 0, 0, 0.55f};
/// How much of a lamp's light shows by day.
constexpr float kDaytimeShare = 0.3f;

Vector3 Level(Vector3 direction) { return Vector3{direction.x, 0, direction.z}.Normalized(); }

SpriteQuad Pool(Vector3 center, float radius, Color color) {
    return {center, Vector3::Right() * radius, Vector3::Forward() * radius, color};
}

SpriteQuad PoolOf(const Light& light, float intensity) {
    // Squaring roughly turns an authored colour into linear light: 0.5 becomes 0.25. Zero alpha
    // keeps lamps out of the shade.
    const Color color = (light.LightColor() * light.LightColor() * intensity).WithAlpha(0);
    const Vector3 position = light.Object().Position();
    if (light.Kind() == LightType::Point) return Pool(position, light.Range(), color);
    const Vector3 half = Level(light.Object().Forward()) * (light.Range() / 2);
    // Makes the quad as wide as the cone at full range: at range 10 and 90 degrees, `half` is 5
    // long, the factor is 2, and the beam reaches 10 to each side.
    const float widening = 2 * std::tan(light.SpotAngle() * Math::kDegToRad / 2);
    return {position + half, Vector3::Cross(Vector3::Up(), half) * widening, half, color, SpriteShape::Beam};
}

/// On whole texels, so that the light does not crawl as the camera moves.
Vector2 CornerFor(const Camera& camera) {
    constexpr float texel = kMetres / kTexels;
    const Vector2 center = (camera.Object().Position() + Level(camera.Object().Forward()) * kMetresAhead).XZ();
    // A texel is 0.28125 metres, so a centre at 10 moves to 36 texels, or 10.125, and the corner
    // to -25.875. Half the map is 128 texels, so the corner stays on the grid.
    return Vector2{Math::Round(center.x / texel), Math::Round(center.y / texel)} * texel - Vector2::One() * kMetres / 2;
}

}  // namespace

LightMap::LightMap(GlDevice& device, SpritePass& sprites)
    : _device(device), _sprites(sprites), _target(kTexels, kTexels, 1) {}

void LightMap::Paint(const Camera& camera, std::span<const Vector3> characters, ViewUniforms& view) {
    _pools.clear();
    CollectLights(camera, view);
    // Added after the lamps, since `CollectLights` scales the colour of every quad in the list.
    for (const Vector3 position : characters) _pools.push_back(Pool(position, kShadeRadius, kShade));
    view.lightMapMin = CornerFor(camera);
    view.lightMapPerMetre = Vector2::One() / kMetres;
    // Drawing into a texture that is still bound for reading would be a feedback loop, which GL
    // leaves undefined.
    BindTexture(TextureUnit::LightMap, 0);
    Draw(view.lightMapMin);
    BindTexture(TextureUnit::LightMap, _target.ColorTexture());
}

void LightMap::CollectLights(const Camera& camera, const ViewUniforms& view) {
    const Frustum frustum = camera.ViewFrustum();
    for (const Light* light : Light::Active()) {
        const float intensity = light->IntensityAt(view.time, view.night);
        if (light->Kind() == LightType::Directional || intensity <= 0) continue;
        // Twice the range takes in a beam's far corners: at range 10 and 90 degrees they lie about
        // 14 away.
        if (frustum.Intersects(light->Object().Position(), 2 * light->Range()))
            _pools.push_back(PoolOf(*light, intensity));
    }
    Engine::Get<ParticleField>().CollectLights(camera, _pools);
    const float scale = Math::Lerp(kDaytimeShare, 1, view.night) / ShaderLimits::kLightMapRange;
    for (SpriteQuad& pool : _pools) pool.color = pool.color * scale;
}

void LightMap::Draw(Vector2 min) {
    // World z becomes the map's y and height is dropped, so lamps at any height fit the depth
    // range of -1 to 1.
    const Matrix4 fromAbove{{{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}};
    const Matrix4 toClip = Matrix4::Orthographic(min.x, min.x + kMetres, min.y, min.y + kMetres, -1, 1);
    _device.SetView({.viewProjection = toClip * fromAbove});
    _target.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    // The rim stays dark, as it stands for all that lies outside.
    glEnable(GL_SCISSOR_TEST);
    // Set only after the clear, which it would limit too.
    glScissor(1, 1, kTexels - 2, kTexels - 2);
    GlDevice::SetDepthMode(DepthMode::Ignore);
    // Light on light nears 1 without passing it: 0.5 over 0.5 gives 0.75. Shade layers in alpha:
    // 0.55 twice gives about 0.8.
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _sprites.Draw(_pools);
    // Puts back the blending set in the `GlDevice` constructor, which `SetDepthMode` does not
    // restore.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
}
