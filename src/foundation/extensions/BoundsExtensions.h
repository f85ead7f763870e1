#pragma once

#include <functional>
#include <vector>

#include "engine/math/Bounds.h"

class SceneObject;

namespace Extensions {

/// Each corner shares an edge with the one before.
void ForEachCorner(const Bounds& bounds, const std::function<void(Vector3)>& action);

Vector3 TransformExtents(const Matrix4& m, Vector3 extents);
Bounds TransformBounds(const Matrix4& m, const Bounds& bounds);
/// Around the object's own origin and the meshes on it and its active descendants, in its local space.
Bounds GetLocalMeshBounds(const SceneObject& targ);

/// Three indices make a triangle; those left over are ignored.
void ForEachTriangle(const std::vector<int>& triangles,
                     const std::function<void(int triangle, int a, int b, int c)>& action);
/// The number of the first triangle that matches, or -1.
int FindTriangle(const std::vector<int>& triangles,
                 const std::function<bool(int triangle, int a, int b, int c)>& match);

}  // namespace Extensions
