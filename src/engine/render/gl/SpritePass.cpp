/*
 * Turns each sprite into four corner vertices and two triangles on the CPU, then uploads them all
 * and draws them in one call. The vertex layout is recorded once, at construction.
 */
#include "engine/render/gl/SpritePass.h"

#include <cstddef>

SpritePass::SpritePass(GlDevice& device) : _device(device) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(2, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, cornerAndShape));
}

void SpritePass::Add(const SpriteQuad& sprite) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    // Both triangles share the diagonal from corner 0 to corner 2: the second sprite, whose first
    // vertex is 4, gets 4, 5, 6 and 4, 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
    for (const Vector2 corner : {Vector2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        _vertices.push_back({sprite.center + sprite.right * corner.x + sprite.up * corner.y, sprite.color,
                             Vector3::FromXY(corner, static_cast<float>(sprite.shape))});
    }
}

void SpritePass::Draw(std::span<const SpriteQuad> sprites) {
    if (sprites.empty()) return;
    _vertices.clear();
    _indices.clear();
    for (const SpriteQuad& sprite : sprites) Add(sprite);

    glDisable(GL_CULL_FACE);
    _device.programs.Use(ProgramKind::Sprite);
    // The vertex array comes before the buffers, as it is what remembers the index buffer's
    // binding.
    glBindVertexArray(_layout);
    FillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
    _device.Draw(GL_TRIANGLES, 0, _indices.size());
}
