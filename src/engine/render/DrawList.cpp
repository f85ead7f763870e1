/*
 * Gathers geometry into one vertex and one index array, cut into batches that each describe a run
 * of indices. Every `Add...` method ends in `Add`, which decides whether the last batch can go on.
 * A `DrawQueue` then keeps pointers to filled lists, sorted by order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

#include "engine/render/Texture.h"

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _texture = nullptr;
    _scissor.reset();
}

void DrawList::SetTexture(Texture* texture) { _texture = texture; }

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint16_t> indices) {
    Add(Topology::Triangles, vertices, indices);
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    Add(Topology::Triangles, std::array{a, b, c}, std::array<uint16_t, 3>{0, 1, 2});
}

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    Add(Topology::Triangles, std::array{a, b, c, d}, std::array<uint16_t, 6>{0, 1, 2, 0, 2, 3});
}

void DrawList::AddLine(Vector3 from, Vector3 to, Color32 color) {
    const std::array ends{DrawVertex{from, {}, color}, DrawVertex{to, {}, color}};
    Add(Topology::Lines, ends, std::array<uint16_t, 2>{0, 1});
}

void DrawList::Add(Topology topology, std::span<const DrawVertex> vertices, std::span<const uint16_t> indices) {
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    // Only the last batch is compared, so textures A, B, A give three batches: joining the two A's
    // would change the drawing order.
    if (!last || last->texture.Handle() != _texture.Handle() || last->scissor != _scissor ||
        last->topology != topology) {
        _batches.push_back({_texture, _scissor, topology, static_cast<uint32_t>(_indices.size())});
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // With 4 vertices already held, a quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    for (const uint16_t index : indices) _indices.push_back(first + index);
    _batches.back().indexCount += static_cast<uint32_t>(indices.size());
}

void DrawQueue::Submit(const DrawList& list, int order, Depth depth) {
    if (list.IsEmpty()) return;
    // The upper bound lies behind equal orders: a new 0 among 0, 0, 5 goes in at position 2.
    _entries.insert(std::ranges::upper_bound(_entries, order, {}, &Entry::order), {&list, order, depth});
}
