#pragma once

#include <span>

#include "engine/content/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/MeshData.h"

/// Triangles kept in memory, all drawn with one material. In content: a model. Refilling one every frame does not
/// allocate once it has reached its size.
class Mesh : public Asset {
public:
    static Mesh& Create(std::string name = {});

    void Assign(MeshData data);
    void Clear();

    /// Room for this many vertices and indices, so that filling the mesh up to them makes no allocation.
    void Reserve(size_t vertexCount, size_t indexCount);

    /// Sets the number of vertices too, so it comes first. New vertices are white.
    void SetPositions(std::span<const Vector3> positions);

    /// These take one value for each vertex, and throw `ArgumentError` otherwise.
    void SetUvs(std::span<const Vector2> uvs);
    void SetNormals(std::span<const Vector3> normals);

    /// Three indices for each triangle, clockwise from its front. Throws `IndexError` for one that names no vertex.
    void SetTriangles(std::span<const int> indices);

    /// Normals are for code to read: drawing shades every face flat.
    void RecalculateNormals();
    std::span<const Vector3> Normals() const { return _normals; }

    const MeshData& Data() const { return _data; }
    std::span<const MeshVertex> Vertices() const { return _data.vertices; }
    std::span<const uint32_t> Indices() const { return _data.indices; }
    int VertexCount() const { return static_cast<int>(_data.vertices.size()); }
    int TriangleCount() const { return static_cast<int>(_data.indices.size() / 3); }
    int SubMeshCount() const { return 1; }
    const Bounds& LocalBounds() const { return _bounds; }
    size_t MemorySize() const override;

    /// Rises with every change.
    uint32_t Version() const { return _version; }

private:
    void RequireOneForEachVertex(size_t count) const;
    void Measure();

    MeshData _data;
    std::vector<Vector3> _normals;
    Bounds _bounds;
    uint32_t _version = 1;
};
