/*
 * Draws arcs as debug lines, and draws an object's meshes again at another place. The other Draw
 * overloads end in the one that takes a matrix, which works out a single transform from the
 * object's present place to the copy's and then runs DrawAll for plain and for skinned renderers.
 */
#include "foundation/extensions/DrawExtensions.h"

#include <ranges>

#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Extensions {
namespace {

// Must equal the default of `layer` in the header, or a call without a layer would no longer keep
// each object's own.
constexpr int kOwnLayer = -1;
/// Ends an arc that is endless, or whose step is too small to change its angle.
constexpr int kMaxArcLines = 10'000;

template <class RendererT>
void DrawAll(const SceneObject& root, const Matrix4& worldToCopy, Camera* camera, int layer) {
    const auto renderers = root.GetComponentsInChildren<RendererT>();
    for (const Ref<RendererT>& renderer : std::views::reverse(renderers)) {
        Mesh* mesh = renderer->SharedMesh();
        if (!mesh) continue;
        const SceneObject& object = renderer->Object();
        Graphics::DrawMesh(*mesh, worldToCopy * object.WorldMatrix(), renderer->SharedMaterial(),
                           layer == kOwnLayer ? object.Layer() : layer, camera);
    }
}

}  // namespace

void DrawCircleGizmo(Vector3 pos, float radius, int numSegments, float angleStart, float angleEnd) {
    if (numSegments <= 0) return;
    const auto pointAt = [&](float angle) { return pos + Vector3{std::sin(angle), 0, std::cos(angle)} * radius; };
    const float step = Math::kTwoPi / static_cast<float>(numSegments);
    const float end = angleEnd * Math::kDegToRad;
    float angle = angleStart * Math::kDegToRad;
    // With 4 segments from 0 to 100 degrees, lines start at 0 and 90, and the second ends at 180.
    // An end at or below the start draws nothing.
    for (int lines = 0; angle < end && lines < kMaxArcLines; ++lines, angle += step) {
        DebugLines::DrawGizmo(pointAt(angle), pointAt(angle + step));
    }
}

void DrawCircleGizmo(const Component& targ, float radius, int numSegments, float angleStart, float angleEnd) {
    DrawCircleGizmo(targ.Object().Position(), radius, numSegments, angleStart, angleEnd);
}

void Draw(const SceneObject* targ, const Matrix4& matrix, Camera* camera, int layer) {
    if (!targ) ThrowNullReference();
    // Undoes the root's own placement, then applies `matrix`, so children keep their offsets from
    // the root. With the root at x = 5, a child at x = 7 and a `matrix` that only moves to x = 10,
    // the child is drawn at x = 12.
    const Matrix4 worldToCopy = matrix * targ->WorldMatrix().Inverse();
    DrawAll<MeshRenderer>(*targ, worldToCopy, camera, layer);
    DrawAll<SkinnedMeshRenderer>(*targ, worldToCopy, nullptr, kOwnLayer);
}

void Draw(const SceneObject* targ, const SceneObject& transform, Camera* camera, int layer) {
    Draw(targ, transform.WorldMatrix(), camera, layer);
}

void Draw(const SceneObject* targ, Vector3 position, Quaternion rotation, Vector3 scale, Camera* camera, int layer) {
    Draw(targ, Matrix4::Trs(position, rotation, scale), camera, layer);
}

}  // namespace Extensions
