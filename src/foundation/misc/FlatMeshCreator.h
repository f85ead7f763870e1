#pragma once

#include "engine/core/Types.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

class Mesh;

namespace KorviEngine::FlatMeshCreator {

/// Sizes are in world units, along the two axes.
struct MeshParameters {
    static void Describe(TypeBuilder<MeshParameters>& type);

    Vector2 _meshSize = Vector2::One();
    Vector2 _quadSize = Vector2::One();
    /// What one repeat of the texture covers.
    Vector2 _textureSize = Vector2::One();
    Vector3 _xAxis = Vector3::Right();
    Vector3 _yAxis = Vector3::Up();
};

/// A grid of whole quads, which begins at the top left corner of the size asked for and may overhang the other sides.
/// `resOut` counts its columns and rows. Raises ArgumentError for sizes that give no finite mesh.
Mesh& CreateMesh(const MeshParameters& meshParams, Vector2Int& resOut);

}  // namespace KorviEngine::FlatMeshCreator
