/*
 * Keeps positions, indices, bounds and version in step while a mesh is edited. The positions fix
 * the vertex count against which the other setters check their input. Changes of shape end in
 * `Measure`, which renews the bounds and raises the version, by which `MeshRenderer` sees that its
 * stored box is stale.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"

Mesh& Mesh::Create(std::string name) { return Content::Create<Mesh>(std::move(name)); }

void Mesh::Assign(MeshData data) {
    _data = std::move(data);
    _normals.clear();
    Measure();
}

void Mesh::Clear() {
    // Setting no positions also drops the triangles and normals and shrinks the bounds to a point
    // at zero.
    SetPositions({});
    _data.bones.clear();
}

void Mesh::Reserve(size_t vertexCount, size_t indexCount) {
    _data.vertices.reserve(vertexCount);
    _normals.reserve(vertexCount);
    _data.indices.reserve(indexCount);
}

void Mesh::SetPositions(std::span<const Vector3> positions) {
    // With fewer vertices, old indices could point past the end, so all triangles go; an equal or
    // greater count keeps them.
    if (positions.size() < _data.vertices.size()) SetTriangles({});
    if (positions.size() != _normals.size()) _normals.clear();
    _data.vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) _data.vertices[i].position = positions[i];
    Measure();
}

void Mesh::SetUvs(std::span<const Vector2> uvs) {
    RequireOneForEachVertex(uvs.size());
    for (size_t i = 0; i < uvs.size(); ++i) _data.vertices[i].uv = uvs[i];
    ++_version;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    RequireOneForEachVertex(normals.size());
    _normals.assign(normals.begin(), normals.end());
}

void Mesh::SetTriangles(std::span<const int> indices) {
    if (indices.size() % 3 != 0) throw ArgumentError("A mesh takes three indices for each triangle");
    // All indices are checked before the first is stored, so a throw leaves the old triangles
    // whole.
    for (const int index : indices) {
        if (index < 0 || index >= VertexCount()) throw IndexError(fmt::format("The mesh has no vertex {}", index));
    }
    _data.indices.assign(indices.begin(), indices.end());
    // Every new triangle casts a shadow, and the shadow-only solids go because they stood for the
    // replaced triangles.
    _data.shadowIndexCount = static_cast<uint32_t>(indices.size());
    _data.shadowOnlyIndices.clear();
    ++_version;
}

void Mesh::RecalculateNormals() {
    _normals.assign(_data.vertices.size(), {});
    for (size_t first = 0; first < _data.indices.size(); first += 3) {
        const auto corners = Indices().subspan(first, 3);
        const auto at = [&](size_t corner) { return _data.vertices[corners[corner]].position; };
        // The cross product is twice as long as the triangle's area, so large faces count for
        // more: right-angled legs of 2 and 3 add a length of 6, legs of 1 and 1 only 1.
        const Vector3 weighted = Vector3::Cross(at(1) - at(0), at(2) - at(0));
        for (const uint32_t corner : corners) _normals[corner] += weighted;
    }
    for (Vector3& normal : _normals) normal = normal.Normalized();
}

size_t Mesh::MemorySize() const { return Vertices().size_bytes() + Indices().size_bytes() + Normals().size_bytes(); }

void Mesh::RequireOneForEachVertex(size_t count) const {
    if (count == _data.vertices.size()) return;
    throw ArgumentError(fmt::format("{} values for a mesh of {} vertices", count, _data.vertices.size()));
}

void Mesh::Measure() {
    // Starting from a real vertex keeps the origin out: x from 5 to 7 must not become 0 to 7.
    Vector3 min = _data.vertices.empty() ? Vector3::Zero() : _data.vertices.front().position;
    Vector3 max = min;
    for (const MeshVertex& vertex : _data.vertices) {
        min = Vector3::Min(min, vertex.position);
        max = Vector3::Max(max, vertex.position);
    }
    _bounds = Bounds::FromMinMax(min, max);
    ++_version;
}
