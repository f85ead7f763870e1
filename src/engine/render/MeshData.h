#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

/// Has no normal: faces are flat, and the shader finds their direction. So neighbouring faces can share vertices.
struct MeshVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    /// Light of its own. Alpha is the share of it that shines by day.
    Color32 glow{0, 0, 0, 0};
    /// 0 for none, else one more than the index among the mesh's bones.
    uint8_t bone = 0;
    /// How strongly the world's mottling shows.
    uint8_t grain = 0;
    /// (0, 0) is the texture's bottom left corner.
    Vector2 uv;
};

struct MeshBone {
    std::string name;
    /// Where it rests in the mesh's space, unturned.
    Vector3 pivot;
};

/// Triangles show the side from which their corners run clockwise.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    /// So many of the first indices cast shadows; the rest are small or flat detail.
    uint32_t shadowIndexCount = 0;
    /// Triangles that cast shadows and are never drawn: simpler solids that lie within the drawn ones they stand for.
    std::vector<uint32_t> shadowOnlyIndices;
    std::vector<MeshBone> bones;
};
