#include "foundation/misc/FlatMeshCreator.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"

namespace KorviEngine::FlatMeshCreator {
namespace {

constexpr double kMaxVertices = 1 << 24;

void Require(bool condition) {
    if (!condition) throw ArgumentError("These sizes give no finite mesh");
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector2Int CountQuads(Vector2 meshSize, Vector2 quadSize) {
    Require(meshSize.x >= 0 && meshSize.y >= 0 && quadSize.x > 0 && quadSize.y > 0);
    const double columns = std::ceil(meshSize.x / quadSize.x);
    const double rows = std::ceil(meshSize.y / quadSize.y);
    Require((columns + 1) * (rows + 1) <= kMaxVertices);
    return {static_cast<int>(columns), static_cast<int>(rows)};
}

struct Vertices {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
};

Vertices LayVertices(const MeshParameters& params, Vector2Int quads) {
    const auto& [size, quad, texture, xAxis, yAxis] = params;
    const Vector3 corner = xAxis * (-size.x / 2) + yAxis * (size.y / 2);
    Vertices vertices;
    for (int row = 0; row <= quads.y; ++row) {
        for (int column = 0; column <= quads.x; ++column) {
            const Vector3 position = corner + xAxis * (column * quad.x) - yAxis * (row * quad.y);
            const Vector2 uv{column * quad.x / texture.x, (quads.y - row) * quad.y / texture.y};
            Require(IsFinite(position) && IsFinite(Vector3::FromXY(uv)));
            vertices.positions.push_back(position);
            vertices.uvs.push_back(uv);
        }
    }
    return vertices;
}

std::vector<int> LayTriangles(Vector2Int quads) {
    std::vector<int> indices;
    for (int row = 0; row < quads.y; ++row) {
        for (int column = 0; column < quads.x; ++column) {
            const int top = row * (quads.x + 1) + column;
            const int bottom = top + quads.x + 1;
            indices.insert(indices.end(), {top, top + 1, bottom, top + 1, bottom + 1, bottom});
        }
    }
    return indices;
}

}  // namespace

void MeshParameters::Describe(TypeBuilder<MeshParameters>& type) {
    type.Field("_meshSize", &MeshParameters::_meshSize)
        .Field("_quadSize", &MeshParameters::_quadSize)
        .Field("_textureSize", &MeshParameters::_textureSize)
        .Field("_xAxis", &MeshParameters::_xAxis)
        .Field("_yAxis", &MeshParameters::_yAxis);
}

Mesh& CreateMesh(const MeshParameters& meshParams, Vector2Int& resOut) {
    const Vector2Int quads = CountQuads(meshParams._meshSize, meshParams._quadSize);
    const auto [positions, uvs] = LayVertices(meshParams, quads);

    Mesh& mesh = Mesh::Create();
    mesh.SetPositions(positions);
    mesh.SetNormals(std::vector(positions.size(), Vector3::Cross(meshParams._yAxis, meshParams._xAxis)));
    mesh.SetUvs(uvs);
    mesh.SetTriangles(LayTriangles(quads));
    resOut = quads;
    return mesh;
}

}  // namespace KorviEngine::FlatMeshCreator
