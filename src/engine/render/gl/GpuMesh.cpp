/*
 * Holds a mesh's vertices and indices on the device, along with what the passes need to know to
 * draw it. The constructor records the vertex layout once, and uploads refill the same buffers.
 * Shadow-only indices come first in the index buffer, so one range from 0 covers the casters and
 * another the drawn faces.
 */
#include "engine/render/gl/GpuMesh.h"

#include <algorithm>
#include <cstddef>
#include <utility>

GpuMesh::GpuMesh() {
    constexpr size_t stride = sizeof(MeshVertex);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 3, GL_FLOAT, stride, offsetof(MeshVertex, position));
    SetAttribute(1, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, color), true);
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, glow), true);
    SetAttribute(3, 2, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, bone));
    SetAttribute(4, 2, GL_FLOAT, stride, offsetof(MeshVertex, uv));
}

void GpuMesh::Upload(const MeshData& data, std::vector<FaceRun> runs) {
    Bind();
    FillBuffer(GL_ARRAY_BUFFER, _vertices, data.vertices, GL_STATIC_DRAW);
    _firstIndex = static_cast<uint32_t>(data.shadowOnlyIndices.size());
    _indexCount = static_cast<uint32_t>(data.indices.size());
    // With 6 shadow-only indices, 30 drawn and a `shadowIndexCount` of 12, the casters are the
    // first 18 of 36 and drawing starts at 6.
    _shadowIndexCount = _firstIndex + data.shadowIndexCount;
    // The vertex array remembers this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>((_firstIndex + _indexCount) * sizeof(uint32_t)),
                 nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, _firstIndex * sizeof(uint32_t), data.shadowOnlyIndices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, _firstIndex * sizeof(uint32_t), _indexCount * sizeof(uint32_t),
                    data.indices.data());
    _hasGrain = std::ranges::any_of(data.vertices, [](const MeshVertex& vertex) { return vertex.grain > 0; });
    _runs = std::move(runs);
    if (_runs.empty()) _runs.push_back({0, _indexCount});
    // Runs arrive counted from the first drawn index and are kept as places in the whole buffer.
    for (FaceRun& run : _runs) run.first += _firstIndex;
    MeasureBones(data);
}

void GpuMesh::MeasureBones(const MeshData& data) {
    _boneBounds.clear();
    if (data.bones.empty()) return;
    _boneBounds.resize(data.bones.size() + 1);
    for (const MeshVertex& vertex : data.vertices) {
        // One unknown bone discards all the boxes, so partial bounds are never given out.
        if (vertex.bone >= _boneBounds.size()) return _boneBounds.clear();
        std::optional<Bounds>& bounds = _boneBounds[vertex.bone];
        // Starts at the first corner, as an empty default box could draw in the origin.
        if (!bounds) bounds = Bounds{vertex.position, {}};
        bounds->Encapsulate(vertex.position);
    }
}
