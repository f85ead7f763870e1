#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/MeshData.h"
#include "engine/render/gl/GlObject.h"

/// Indices that one program draws, with the program features that they allow.
struct FaceRun {
    uint32_t first = 0;
    uint32_t count = 0;
    unsigned features = 0;
};

class GpuMesh {
public:
    GpuMesh();

    /// Without runs, all the drawn indices make one. Runs count from the first drawn index.
    void Upload(const MeshData& data, std::vector<FaceRun> runs = {});
    void Bind() const { glBindVertexArray(_layout); }
    /// The drawn indices follow those that only cast shadows.
    uint32_t FirstIndex() const { return _firstIndex; }
    uint32_t IndexCount() const { return _indexCount; }
    /// The casters are the first so many indices.
    uint32_t ShadowIndexCount() const { return _shadowIndexCount; }
    std::span<const FaceRun> Runs() const { return _runs; }
    bool HasGrain() const { return _hasGrain; }
    /// For a skinned mesh, the box around the corners that each bone carries, the first for those that the object
    /// carries; none where a corner names a bone that the mesh does not have.
    std::span<const std::optional<Bounds>> BoneBounds() const { return _boneBounds; }

private:
    void MeasureBones(const MeshData& data);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    uint32_t _firstIndex = 0;
    uint32_t _indexCount = 0;
    uint32_t _shadowIndexCount = 0;
    std::vector<FaceRun> _runs;
    bool _hasGrain = false;
    std::vector<std::optional<Bounds>> _boneBounds;
};
