#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

class Texture;

struct DrawVertex {
    /// Display pixels from the bottom left in a list for the screen; world space in a list for a camera.
    Vector3 position;
    /// (0, 0) is the texture's top left corner.
    Vector2 uv;
    Color32 color;
};

/// Unlit, blended, two-sided triangles and lines, drawn in the order of adding. Neighbours that share a texture and a
/// scissor make one draw call. Clearing keeps the memory, so a list refilled every frame does not allocate.
class DrawList {
public:
    enum class Topology { Triangles, Lines };

    struct Batch {
        Ref<Texture> texture;
        std::optional<Rect> scissor;
        Topology topology = Topology::Triangles;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Also forgets the texture and the scissor.
    void Clear();

    /// Multiplies the colours of what is added next; null for none. An `Alpha8` texture reads as white with its alpha.
    void SetTexture(Texture* texture);

    /// Cuts what is added next to a rectangle in display pixels from the bottom left.
    void SetScissor(std::optional<Rect> scissor) { _scissor = scissor; }

    /// The indices count from the first of these vertices.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint16_t> indices);
    void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

    /// The corners in order around the quad.
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    void AddLine(Vector3 from, Vector3 to, Color32 color);

    bool IsEmpty() const { return _indices.empty(); }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    void Add(Topology topology, std::span<const DrawVertex> vertices, std::span<const uint16_t> indices);

    std::vector<DrawVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    Ref<Texture> _texture;
    std::optional<Rect> _scissor;
};

/// Collects the lists for one picture. They are drawn by rising order, and equal orders as they were submitted.
class DrawQueue {
public:
    /// Whether the scene hides a list in the world. Nothing hides one on the screen.
    enum class Depth { Ignored, Tested };

    struct Entry {
        const DrawList* list;
        int order;
        Depth depth;
    };

    /// The list must stay as it is until the frame has been drawn.
    void Submit(const DrawList& list, int order = 0, Depth depth = Depth::Ignored);
    void Clear() { _entries.clear(); }
    std::span<const Entry> Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};
