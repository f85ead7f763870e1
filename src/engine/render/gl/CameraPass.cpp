/*
 * Draws one camera's view into a target. It first culls the surfaces, paints the light map and the
 * shadow map and gathers the lists; only then does it bind and clear the target and draw surfaces,
 * particles, marks and lists, in that order. The view's values are worked out once at the start
 * and passed through these steps, while the queues are members shared between them.
 */
#include "engine/render/gl/CameraPass.h"

#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GrainTexture.h"
#include "engine/render/particles/ParticleField.h"
#include "engine/scene/SceneObject.h"

namespace {

/// How squarely the sun is taken to strike a particle.
constexpr float kSunOnParticles = 0.6f;

// Squares each channel to approximate the step from display values to linear light: 0.5 becomes
// 0.25. `DrawParticles` goes back with a square root.
Vector3 Linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

ViewUniforms ViewOf(const Camera& camera) {
    const Atmosphere air = RenderSettings::Shown();
    const Light* sun = Light::Sun();
    // Without a sun, the light comes from straight above with no strength and no shadow. The fog's
    // depth has a lower bound, so the division holds even when `fogEnd` is not beyond `fogStart`;
    // 22 to 90 gives 1/68. The fog's colour is passed as it is, not squared like the others.
    return {
        .viewProjection = camera.ViewProjectionMatrix(),
        .eye = camera.Object().Position(),
        .time = Time::Now(),
        .toSun = sun ? -sun->Object().Forward() : Vector3::Up(),
        .shadowStrength = sun ? sun->ShadowStrength() : 0,
        .sun = sun ? Linear(sun->LightColor()) * sun->Intensity() : Vector3::Zero(),
        .night = air.Night(),
        .sky = Linear(air.skyColor),
        .fogStart = air.fogStart,
        .equator = Linear(air.equatorColor),
        .fogPerMetre = 1 / std::max(air.fogEnd - air.fogStart, Math::kMinLength),
        .ground = Linear(air.groundColor),
        .fog = {air.fogColor.r, air.fogColor.g, air.fogColor.b},
    };
}

Frustum FrustumInFog(const Camera& camera) {
    Frustum frustum = camera.ViewFrustum();
    // Counts on the last plane being the far one. With a far plane at 200 and fog ending at 90, it
    // moves in by 110; where the fog ends beyond the far plane, the maximum leaves it in place.
    frustum.planes.back().distance -= std::max(0.f, camera.FarPlane() - RenderSettings::Shown().fogEnd);
    return frustum;
}

void ClearFor(const Camera& camera) {
    // Done for overlay cameras too, which keep the colours already there, so that depths drawn
    // earlier do not hide what they draw.
    GlDevice::ClearDepth();
    if (camera.RenderType() == CameraRenderType::Overlay || camera.ClearMode() == CameraClear::Nothing) return;
    const bool showsFog = camera.ClearMode() == CameraClear::Fog;
    const Color color = showsFog ? RenderSettings::Shown().fogColor.WithAlpha(1) : camera.Background();
    // The colour is cleared with its alpha multiplied in: a red of 1 at alpha 0.5 leaves 0.5 in a
    // render texture. Without one, alpha is 1 and the colour stays whole.
    const float alpha = camera.Target() ? color.a : 1;
    glClearColor(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

CameraPass::CameraPass(GlDevice& device, ListPass& lists, std::function<void()> interlude)
    : _device(device),
      _lists(lists),
      _interlude(std::move(interlude)),
      _sprites(device),
      _surfaces(device),
      _lightMap(device, _sprites),
      _grain(MakeGrainTexture()) {}

/// The lists are gathered while the shadows' pixels are drawn, and their textures sent after the interlude, which
/// waits for the driver: see `FrameRenderer::Interlude`.
void CameraPass::Draw(const Camera& camera, const RenderTarget& target) {
    ViewUniforms view = ViewOf(camera);
    const unsigned lighting = PrepareSurfaces(camera, view);
    GatherLists(camera);
    _interlude();
    _lists.SendTextures(_listQueue);

    target.Bind();
    ClearFor(camera);
    // Has to wait for `PrepareSurfaces`, which takes `view` by mutable reference and hands it to
    // the shadow map's `Fit`.
    _device.SetView(view);
    _surfaces.Draw(_surfaceQueue, camera, lighting);
    DrawParticles(camera, view);
    // Comes after the particles, because marks that show through lie over the world's effects.
    _surfaces.DrawMarks(_surfaceQueue, camera, lighting);
    _lists.Draw(_listQueue, true);
}

/// Gives the program features that the surfaces need to read the shadow map.
unsigned CameraPass::PrepareSurfaces(const Camera& camera, ViewUniforms& view) {
    const bool hasShadows = view.shadowStrength > 0 && Quality::Level().shadowMapSize > 0;
    ViewVolume volume{.frustum = FrustumInFog(camera), .toSun = view.toSun};
    if (hasShadows) {
        // A strength above 0 means that `ViewOf` found a sun, so `Light::Sun` is not null here.
        // The fit must precede `ViewProjection`, whose frustum the culling below uses.
        _shadowMap.Fit(camera, Light::Sun()->Object().Rotation(), RenderSettings::Shown().shadowDistance, view);
        volume.sunFrustum = Frustum::FromMatrix(_shadowMap.ViewProjection());
    }
    _surfaceQueue.Cull(camera, volume, _device.assets);
    if (_surfaceQueue.IsEmpty()) return 0;

    _surfaceQueue.matrices.Upload();
    // Painted before the return below, as it is needed without shadows as well.
    _lightMap.Paint(camera, _surfaceQueue.characters, view);
    if (!hasShadows) return 0;
    _shadowMap.Begin(_device);
    _surfaces.DrawCasters(_surfaceQueue);
    _shadowMap.End();
    // Software GL begins the map's pixels only once it has been handed them.
    if (_device.Description().isSoftware) glFlush();
    return Quality::Level().softShadows ? kShadows | kSoftShadows : kShadows;
}

void CameraPass::DrawParticles(const Camera& camera, const ViewUniforms& view) {
    // The sum is capped at 1 while still linear. A sky of 0.36 and a sun of 1 give 0.36 + 0.6 =
    // 0.96, which the root turns into about 0.98.
    const Vector3 light = Vector3::Min(view.sky + view.sun * kSunOnParticles, Vector3::One());
    const Color daylight{std::sqrt(light.x), std::sqrt(light.y), std::sqrt(light.z)};
    _particles.clear();
    Engine::Get<ParticleField>().CollectSprites(camera, daylight, _particles);
    GlDevice::SetDepthMode(DepthMode::Test);
    _sprites.Draw(_particles);
}

void CameraPass::GatherLists(const Camera& camera) {
    _listQueue.Clear();
    Log::Guard(&camera, [&] { Graphics::OnDrawWorld().Raise(camera, _listQueue); });
    // Overlay cameras leave these out, so that they do not repeat the lines over the base camera's
    // picture.
    if (camera.RenderType() == CameraRenderType::Base) SubmitDebugLines();
}

void CameraPass::SubmitDebugLines() {
    _hiddenLines.Clear();
    _topLines.Clear();
    // Triangles go with the depth-tested lines; they have no setting to lie on top.
    for (const auto& [corners, color] : DebugLines::Triangles()) {
        const Color32 fill = Color32::From(color);
        _hiddenLines.AddTriangle({corners[0], {}, fill}, {corners[1], {}, fill}, {corners[2], {}, fill});
    }
    for (const DebugLines::Line& line : DebugLines::Lines()) {
        if (line.isGizmo && !DebugLines::AreGizmosShown()) continue;
        (line.depthTested ? _hiddenLines : _topLines).AddLine(line.from, line.to, Color32::From(line.color));
    }
    constexpr int last = std::numeric_limits<int>::max();
    _listQueue.Submit(_hiddenLines, last, DrawQueue::Depth::Tested);
    _listQueue.Submit(_topLines, last);
}
