#include "engine/render/gl/StaticBatches.h"

#include <bit>
#include <limits>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kSquareMetres = 12;
/// The column of what is far wider than a square, such as the ground: it would keep its square's batch always in view.
constexpr int kOversized = std::numeric_limits<int>::max();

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
    _shadowlessIndices.clear();
    for (const Renderer* member : batch.members) Append(*member);
    _merged.shadowIndexCount = static_cast<uint32_t>(_merged.indices.size());
    _merged.indices.insert(_merged.indices.end(), _shadowlessIndices.begin(), _shadowlessIndices.end());
    batch.mesh.Upload(_merged);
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
        auto& indices = member.CastsShadows() && i < data.shadowIndexCount ? _merged.indices : _shadowlessIndices;
        for (const size_t corner : {size_t{0}, second, 3 - second}) indices.push_back(first + data.indices[i + corner]);
    }
}
