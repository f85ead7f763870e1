#include "engine/render/gl/StaticBatches.h"

#include <bit>
#include <limits>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kSquareMetres = 12;
/// The column of what is far wider than a square, such as the ground: it would keep its square's batch always in view.
constexpr int kOversized = std::numeric_limits<int>::max();
/// The least upward part of a normal that is taken to point straight up: within a quarter of a degree.
constexpr float kStraightUp = 0.99999f;

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
}

uint64_t Fingerprint(const Renderer& renderer) {
    uint64_t hash = Mix(1, renderer.InstanceId());
    hash = Mix(hash, renderer.SharedMesh()->InstanceId());
    hash = Mix(hash, renderer.SharedMesh()->Version());
    hash = Mix(hash, renderer.Object().TransformVersion());
    hash = Mix(hash, std::bit_cast<uint32_t>(Color32::From(renderer.Tint())));
    return Mix(hash, renderer.CastsShadows());
}

StaticBatches::Group GroupOf(bool casts, bool facesUp) {
    if (casts) return facesUp ? StaticBatches::kCastingUp : StaticBatches::kCastingSideways;
    return facesUp ? StaticBatches::kShadowlessUp : StaticBatches::kShadowlessSideways;
}

StaticBatches::Key KeyOf(const Material& material, int layer, const Bounds& bounds) {
    if (std::max(bounds.extents.x, bounds.extents.z) > kSquareMetres) return {&material, layer, kOversized, 0};
    return {&material, layer, Math::FloorToInt(bounds.center.x / kSquareMetres),
            Math::FloorToInt(bounds.center.z / kSquareMetres)};
}

}  // namespace

void StaticBatches::Begin() {
    for (auto& [key, batch] : _batches) {
        batch.members.clear();
        batch.fingerprint = 0;
    }
}

void StaticBatches::Add(const Renderer& renderer, const Material& material) {
    const Bounds bounds = renderer.WorldBounds();
    Batch& batch = _batches[KeyOf(material, renderer.Object().Layer(), bounds)];
    if (batch.members.empty()) batch.bounds = bounds;
    batch.bounds.Encapsulate(bounds);
    batch.members.push_back(&renderer);
    batch.fingerprint += Fingerprint(renderer);
}

void StaticBatches::End() {
    std::erase_if(_batches, [](const auto& entry) { return entry.second.members.empty(); });
}

const GpuMesh& StaticBatches::MeshOf(Batch& batch) {
    if (std::exchange(batch.builtFingerprint, batch.fingerprint) == batch.fingerprint) return batch.mesh;
    _merged.vertices.clear();
    _merged.indices.clear();
    for (std::vector<uint32_t>& group : _groups) group.clear();
    for (const Renderer* member : batch.members) Append(*member);
    for (const std::vector<uint32_t>& group : _groups)
        _merged.indices.insert(_merged.indices.end(), group.begin(), group.end());
    const auto sizeOf = [&](Group group) { return static_cast<uint32_t>(_groups[group].size()); };
    _merged.shadowIndexCount = sizeOf(kCastingSideways) + sizeOf(kCastingUp);
    batch.mesh.Upload(_merged, {sizeOf(kCastingSideways), sizeOf(kCastingUp) + sizeOf(kShadowlessUp)});
    return batch.mesh;
}

void StaticBatches::Append(const Renderer& member) {
    const MeshData& data = member.SharedMesh()->Data();
    const Matrix4& matrix = member.Object().WorldMatrix();
    const auto first = static_cast<uint32_t>(_merged.vertices.size());
    for (MeshVertex vertex : data.vertices) {
        vertex.position = matrix.MultiplyPoint(vertex.position);
        vertex.color = Color32::From(vertex.color.ToColor() * member.Tint());
        vertex.glow = Color32::From(vertex.glow.ToColor() * member.Tint());
        _merged.vertices.push_back(vertex);
    }
    const size_t second = matrix.Determinant() < 0 ? 2 : 1;
    for (size_t i = 0; i < data.indices.size(); i += 3) {
        const std::array corners{first + data.indices[i], first + data.indices[i + second],
                                 first + data.indices[i + 3 - second]};
        const bool casts = member.CastsShadows() && i < data.shadowIndexCount;
        std::vector<uint32_t>& group = _groups[GroupOf(casts, FacesUp(corners))];
        group.insert(group.end(), corners.begin(), corners.end());
    }
}

bool StaticBatches::FacesUp(const std::array<uint32_t, 3>& corners) const {
    const auto at = [&](size_t corner) { return _merged.vertices[corners[corner]].position; };
    return Shapes::Normal({at(0), at(1), at(2)}).y >= kStraightUp;
}
