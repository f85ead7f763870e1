/*
 * Merges shapes into one mesh, and settles by size and place whether a shape casts a shadow and
 * how much grain it has where its finish leaves that open. Drawn triangles go into two index
 * lists, casting and shadowless, which Build joins in that order. Corners for shadows are
 * collected beside them, but only a mesh with bones uses them. Build comes once, after the last
 * Add, as it moves the data out.
 */
#include "engine/render/model/MeshBuilder.h"

#include <algorithm>

#include "engine/math/Bounds.h"

namespace {

/// Nothing lower than this, and nothing smaller than that every way, casts a shadow worth its triangles.
constexpr float kGroundHeight = 0.11f;
constexpr float kDetailSize = 0.2f;
/// Both ways across, for a surface that would look bare without grain.
constexpr float kBroadSize = 1.5f;
constexpr float kWallGrain = 0.45f;
constexpr float kUpwardCosine = 0.9f;

// Starts from the first corner and not from the origin, so the shape must not be empty; Add
// returns early for one that is.
Bounds BoundsOf(const Shape& shape) {
    Bounds bounds{shape.front()[0], {}};
    for (const auto& triangle : shape) {
        for (const Vector3 corner : triangle) bounds.Encapsulate(corner);
    }
    return bounds;
}

/// From the smallest to the largest.
std::array<float, 3> Measures(const Bounds& bounds) {
    std::array measures{bounds.Size().x, bounds.Size().y, bounds.Size().z};
    std::ranges::sort(measures);
    return measures;
}

// The middle measure is broad only if two sides are: a slab of 4 by 0.1 by 2 sorts to 0.1, 2, 4
// and counts as ground if its top is no higher than 0.11.
bool IsGround(const Bounds& bounds) { return bounds.Max().y <= kGroundHeight && Measures(bounds)[1] >= kBroadSize; }

bool IsWorthAShadow(const Shape& shape, const Bounds& bounds) {
    return !IsGround(bounds) && Measures(bounds)[2] >= kDetailSize && !Shapes::IsFlat(shape);
}

// A wall of 3 by 2 by 0.2 has a middle measure of 2 and gets the wall's grain; a post of 1 by 3 by
// 1 has 1 and gets none.
float UsualGrain(const Bounds& bounds) {
    if (IsGround(bounds)) return 1;
    return Measures(bounds)[1] >= kBroadSize ? kWallGrain : 0;
}

bool LiesFaceDown(const std::array<Vector3, 3>& triangle) {
    const auto isOnGround = [](Vector3 corner) { return std::abs(corner.y) < 1e-3f; };
    return std::ranges::all_of(triangle, isOnGround) && Shapes::Normal(triangle).y < 0;
}

}  // namespace

void MeshBuilder::Add(const Shape& shape, const Finish& finish, const Shape& caster) {
    if (shape.empty()) return;
    const Bounds bounds = BoundsOf(shape);
    const bool casts = finish.castsShadow.value_or(IsWorthAShadow(shape, bounds));
    if (casts) AddCaster(caster.empty() ? shape : caster, finish.bone);
    auto& indices = casts ? _data.indices : _shadowlessIndices;
    const float grain = finish.grain.value_or(finish.bone ? 0 : UsualGrain(bounds));
    // The same for the whole shape, which is why Share need not compare these fields. A grain of
    // 0.45 is stored as 114, the fraction being cut off.
    MeshVertex vertex{.glow = Color32::From(finish.glow),
                      .bone = finish.bone,
                      .grain = static_cast<uint8_t>(Math::Clamp01(grain) * 255)};
    // Limits sharing to this shape, since another may have a different glow, bone or grain at the
    // same place and colour.
    const size_t firstVertex = _data.vertices.size();
    for (const auto& triangle : shape) {
        if (!IsShown(triangle, finish.bone)) continue;
        // A cosine of 0.9 takes in faces tilted up to about 25 degrees from level.
        const bool isTop = finish.top && Shapes::Normal(triangle).y > kUpwardCosine;
        for (const Vector3 corner : triangle) {
            const float height = Math::InverseLerp(bounds.Min().y, bounds.Max().y, corner.y);
            vertex.position = corner;
            vertex.color = Color32::From(isTop ? *finish.top : Color::Lerp(finish.low, finish.high, height));
            vertex.uv = corner.XZ();
            indices.push_back(Share(vertex, firstVertex));
        }
    }
}

void MeshBuilder::AddCaster(const Shape& caster, uint8_t bone) {
    const size_t firstVertex = _casterVertices.size();
    for (const auto& triangle : caster) {
        if (!IsShown(triangle, bone)) continue;
        for (const Vector3 corner : triangle) {
            // Compares positions alone, as all the candidates come from this one caster and have
            // its bone.
            size_t index = firstVertex;
            while (index < _casterVertices.size() && _casterVertices[index].position != corner) ++index;
            if (index == _casterVertices.size()) _casterVertices.push_back({.position = corner, .bone = bone});
            _casterIndices.push_back(static_cast<uint32_t>(index));
        }
    }
}

bool MeshBuilder::IsShown(const std::array<Vector3, 3>& triangle, uint8_t bone) const {
    return _keepsUnderside || bone || !LiesFaceDown(triangle);
}

uint32_t MeshBuilder::Share(const MeshVertex& vertex, size_t firstCandidate) {
    std::vector<MeshVertex>& vertices = _data.vertices;
    size_t index = firstCandidate;
    while (index < vertices.size() &&
           (vertices[index].position != vertex.position || vertices[index].color != vertex.color)) {
        ++index;
    }
    if (index == vertices.size()) vertices.push_back(vertex);
    return static_cast<uint32_t>(index);
}

MeshData MeshBuilder::Build(std::vector<MeshBone> bones) {
    // Must be counted before the shadowless triangles are appended: with 300 casting indices and
    // 60 others, the shadow takes the first 300 of 360.
    _data.shadowIndexCount = static_cast<uint32_t>(_data.indices.size());
    if (!bones.empty()) {
        const auto first = static_cast<uint32_t>(_data.vertices.size());
        _data.vertices.insert(_data.vertices.end(), _casterVertices.begin(), _casterVertices.end());
        // The caster's corners now follow the drawn ones, so their indices move up: behind 100
        // drawn vertices, index 2 becomes 102.
        for (const uint32_t index : _casterIndices) _data.shadowOnlyIndices.push_back(first + index);
        // The shadow-only triangles take over, so none of the drawn ones may cast as well.
        _data.shadowIndexCount = 0;
    }
    _data.indices.insert(_data.indices.end(), _shadowlessIndices.begin(), _shadowlessIndices.end());
    _data.bones = std::move(bones);
    return std::move(_data);
}
