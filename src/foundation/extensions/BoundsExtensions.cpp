/*
 * Works out boxes around corners, transformed bounds and mesh hierarchies, and walks the triangles
 * of an index list. The two matrix functions pass straight to MathHelper, and GetLocalMeshBounds
 * builds on one of them. ForEachTriangle is FindTriangle with a match that always fails.
 */
#include "foundation/extensions/BoundsExtensions.h"

#include <ranges>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/math/BoundsTransforms.h"

namespace Extensions {

void ForEachCorner(const Bounds& bounds, const std::function<void(Vector3)>& action) {
    constexpr Vector3 kCorners[] = {{1, 1, 1},   {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1},
                                    {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}};
    const auto [center, extents] = bounds;
    // Each sign picks a side of the centre: with centre x 5 and extent 2, the corners lie at 7 and
    // 3.
    for (const Vector3 corner : kCorners) action(center + Vector3::Scale(extents, corner));
}

Vector3 TransformExtents(const Matrix4& m, Vector3 extents) { return MathHelper::TransformExtents(m, extents); }

Bounds TransformBounds(const Matrix4& m, const Bounds& bounds) { return MathHelper::TransformBounds(m, bounds); }

Bounds GetLocalMeshBounds(const SceneObject& targ) {
    const Matrix4 worldToLocal = targ.WorldMatrix().Inverse();
    const auto renderers = targ.GetComponentsInChildren<MeshRenderer>();
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : std::views::reverse(renderers)) {
        if (const Mesh* mesh = renderer->SharedMesh()) {
            // The product takes a mesh from its own space to the world and then into the space of
            // `targ`, so the boxes can be merged.
            bounds.Encapsulate(TransformBounds(worldToLocal * renderer->Object().WorldMatrix(), mesh->LocalBounds()));
        }
    }
    return bounds;
}

void ForEachTriangle(const std::vector<int>& triangles, const std::function<void(int, int, int, int)>& action) {
    if (!action) return;
    FindTriangle(triangles, [&action](int triangle, int a, int b, int c) {
        action(triangle, a, b, c);
        // False means no match, which keeps the search going to the last triangle.
        return false;
    });
}

int FindTriangle(const std::vector<int>& triangles, const std::function<bool(int, int, int, int)>& match) {
    // With 7 indices, `i` takes 0 and 3, and the seventh is dropped. An empty `match` gives -1.
    for (int i = 0; match && i + 2 < std::ssize(triangles); i += 3) {
        if (match(i / 3, triangles[i], triangles[i + 1], triangles[i + 2])) return i / 3;
    }
    return -1;
}

}  // namespace Extensions
