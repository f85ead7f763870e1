#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/GlDevice.h"
#include "engine/render/particles/SpriteQuad.h"

/// Draws any number of sprites in one call, through the view that is set.
class SpritePass {
public:
    explicit SpritePass(GlDevice& device);

    void Draw(std::span<const SpriteQuad> sprites);

private:
    struct Vertex {
        Vector3 position;
        Color color;
        Vector3 cornerAndShape;
    };

    void Add(const SpriteQuad& sprite);

    GlDevice& _device;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};
