#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/gl/GlObject.h"

class GpuMesh {
public:
    GpuMesh();

    void Upload(const MeshData& data);
    void Bind() const { glBindVertexArray(_layout); }
    uint32_t IndexCount() const { return _indexCount; }
    uint32_t ShadowIndexCount() const { return _shadowIndexCount; }

private:
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    uint32_t _indexCount = 0;
    uint32_t _shadowIndexCount = 0;
};
