#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/gl/GlObject.h"

struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

class GpuMesh {
public:
    GpuMesh();

    void Upload(const MeshData& data, IndexRange facingUp = {});
    void Bind() const { glBindVertexArray(_layout); }
    uint32_t IndexCount() const { return _indexCount; }
    uint32_t ShadowIndexCount() const { return _shadowIndexCount; }
    /// Triangles that face straight up, for which the shaders need not find the direction; none unless given.
    IndexRange FacingUp() const { return _facingUp; }

private:
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    uint32_t _indexCount = 0;
    uint32_t _shadowIndexCount = 0;
    IndexRange _facingUp;
};
