#include "engine/render/gl/ShadowMap.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"

namespace {

/// Surfaces higher than this may go without shadows at the picture's edge.
constexpr float kRoofHeight = 5;
/// How far toward the sun a caster may lie outside the view.
constexpr float kCasterReach = 40;
/// The map's extent changes in such steps only, as every change makes all edges shimmer.
constexpr float kExtentStep = 4;

float DistanceDownTo(const Ray& ray, float height, float limit) {
    if (ray.origin.y <= height) return 0;
    return std::min(limit, Plane{Vector3::Up(), -height}.Raycast(ray).value_or(limit));
}

Bounds SeenFromSun(const Camera& camera, Quaternion worldToSun, float distance) {
    std::optional<Bounds> seen;
    for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0.5f, 0.5f}}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        for (const float height : {kRoofHeight, 0.f}) {
            const Vector3 point = worldToSun * ray.PointAt(DistanceDownTo(ray, height, distance));
            if (!seen) seen = Bounds{point, {}};
            seen->Encapsulate(point);
        }
    }
    return *seen;
}

}  // namespace

void ShadowMap::Fit(const Camera& camera, Quaternion sunRotation, float distance, ViewUniforms& view) {
    const QualityLevel& quality = Quality::Level();
    if (_size != quality.shadowMapSize || _isFiltered != quality.softShadows) Allocate(quality);
    const auto texels = static_cast<float>(_size);

    Bounds box = SeenFromSun(camera, sunRotation.Inverse(), distance);
    for (int axis = 0; axis < 2; ++axis) {
        const float extent = (std::ceil(box.Size()[axis] / kExtentStep) + 0.5f) * kExtentStep;
        box.extents[axis] = extent / 2;
        box.center[axis] = Math::Round(box.center[axis] * texels / extent) * extent / texels;
    }
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    _viewProjection = Matrix4::Orthographic(min.x, max.x, min.y, max.y, min.z - kCasterReach, max.z + kCasterReach) *
                      Matrix4::Rotate(sunRotation.Inverse());

    view.worldToShadow = Matrix4::Trs(Vector3::One() / 2, {}, Vector3::One() / 2) * _viewProjection;
    view.shadowTexel = 1 / texels;
    view.shadowBias = std::max(box.Size().x, box.Size().y) / texels * (quality.softShadows ? 2.2f : 1.2f);
}

void ShadowMap::Allocate(const QualityLevel& quality) {
    const int size = _size = quality.shadowMapSize;
    _isFiltered = quality.softShadows;
    BindTexture(TextureUnit::Shadow, _depth);
    // Software GL compares a float depth as it stands, where it would first unpack a 16-bit one; but only 16-bit
    // depths are blended from four texels everywhere.
    if (_isFiltered) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    }
    // Each filtered lookup compares four texels, which software GL pays for in every shaded pixel.
    const GLint filter = _isFiltered ? GL_LINEAR : GL_NEAREST;
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void ShadowMap::Begin(GlDevice& device) {
    BindTexture(TextureUnit::Shadow, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size, _size);
    GlDevice::ClearDepth();
    GlDevice::SetDepthMode(DepthMode::TestAndWrite);
    // Models drop the faces that the camera never sees, which the sun may.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    device.SetView({.viewProjection = _viewProjection});
}

void ShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(TextureUnit::Shadow, _depth);
}
