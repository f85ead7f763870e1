/*
 * Gathers static renderers into batches for each picture, and bakes each batch into one mesh in
 * world space. Begin empties the batches but keeps their meshes, Add files each renderer under its
 * key and sums up the fingerprints, and End drops the batches that got no member. MeshOf then
 * rebuilds a mesh only if its batch's sum has changed. Rebuilds share the scratch lists of the
 * class, and batches hold plain pointers to their members, which must stay alive until the mesh
 * has been asked for.
 */
#include "engine/render/gl/StaticBatches.h"

#include <bit>
#include <limits>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/model/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Half the width beyond which a thing, such as the ground, would keep its square's batch always in view: such things
/// go into a column of their own.
constexpr float kOversizedMetres = 12;
constexpr int kOversized = std::numeric_limits<int>::max();
/// The least upward part of a normal that is taken to point straight up, and the most of one that is taken to be level:
/// within a quarter of a degree.
constexpr float kStraightUp = 0.99999f;
constexpr float kLevel = 0.0045f;
// Indexed by Facing, so the order must match that enum.
constexpr std::array kFeaturesOf{0u, unsigned{kUpright}, unsigned{kFacingUp}};

/// Adds a group of indices to the runs, joining it to the last run where they share their features.
void AddRun(std::vector<FaceRun>& runs, uint32_t first, size_t count, unsigned features) {
    if (count == 0) return;
    // Joining is right only because each group is appended directly behind the one before it.
    if (!runs.empty() && runs.back().features == features) {
        runs.back().count += static_cast<uint32_t>(count);
    } else {
        runs.push_back({first, static_cast<uint32_t>(count), features});
    }
}

// Depends on the order of the values, so that two fields which swap their values give another
// hash.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
}

// Covers what Append reads from a renderer. Anything else that gets baked into the mesh must be
// mixed in here too, or a change of it would leave the old mesh in use. Material and layer are
// left out, as they are part of the key.
uint64_t Fingerprint(const Renderer& renderer) {
    uint64_t hash = Mix(1, renderer.InstanceId());
    hash = Mix(hash, renderer.SharedMesh()->InstanceId());
    hash = Mix(hash, renderer.SharedMesh()->Version());
    hash = Mix(hash, renderer.Object().TransformVersion());
    hash = Mix(hash, std::bit_cast<uint32_t>(Color32::From(renderer.Tint())));
    return Mix(hash, renderer.CastsShadows());
}

// The centre alone picks the square, so a batch's bounds may reach beyond it. Rounding down keeps
// the squares around zero apart: with a side of 10, a centre at 3 falls into column 0 and one at
// -3 into column -1.
StaticBatches::Key KeyOf(const Material& material, int layer, const Bounds& bounds, float squareMetres) {
    if (std::max(bounds.extents.x, bounds.extents.z) > kOversizedMetres) return {&material, layer, kOversized, 0};
    return {&material, layer, Math::FloorToInt(bounds.center.x / squareMetres),
            Math::FloorToInt(bounds.center.z / squareMetres)};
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
    Batch& batch = _batches[KeyOf(material, renderer.Object().Layer(), bounds, _squareMetres)];
    // Begin leaves the last picture's bounds in place, so the first member replaces them.
    if (batch.members.empty()) batch.bounds = bounds;
    batch.bounds.Encapsulate(bounds);
    batch.members.push_back(&renderer);
    // A sum, which may wrap around, comes out the same in whatever order the members arrive.
    batch.fingerprint += Fingerprint(renderer);
}

void StaticBatches::End() {
    std::erase_if(_batches, [](const auto& entry) { return entry.second.members.empty(); });
}

const GpuMesh& StaticBatches::MeshOf(Batch& batch) {
    // Stores the new fingerprint while comparing the old one, so a second call for the same
    // picture returns at once.
    if (std::exchange(batch.builtFingerprint, batch.fingerprint) == batch.fingerprint) return batch.mesh;
    _merged.vertices.clear();
    _merged.indices.clear();
    _merged.shadowOnlyIndices.clear();
    for (auto& groups : _groups) {
        for (std::vector<uint32_t>& group : groups) group.clear();
    }
    for (auto& groups : _groupPieces) {
        for (std::vector<Piece>& group : groups) group.clear();
    }
    for (const Renderer* member : batch.members) Append(*member);
    batch.pieces.clear();
    // The casters first, and the others in the opposite order, so that the upward ones of both make one run.
    std::vector<FaceRun> runs;
    for (const bool casts : {true, false}) {
        for (int step = 0; step < kFacings; ++step) {
            const int facing = casts ? step : kFacings - 1 - step;
            const std::vector<uint32_t>& group = _groups[casts][facing];
            // Taken before the group is appended, as both the run and the pieces are counted from
            // here.
            const auto first = static_cast<uint32_t>(_merged.indices.size());
            AddRun(runs, first, group.size(), kFeaturesOf[facing]);
            for (const Piece& piece : _groupPieces[casts][facing]) {
                batch.pieces.push_back({first + piece.first, piece.count, piece.bounds});
            }
            _merged.indices.insert(_merged.indices.end(), group.begin(), group.end());
        }
        // The casters' indices now fill the front of the list, so drawing shadows can stop at this
        // count.
        if (casts) _merged.shadowIndexCount = static_cast<uint32_t>(_merged.indices.size());
    }
    // Drawn indices count the shadow-only ones first: with 30 of those, a piece at 12 moves to 42.
    for (Piece& piece : batch.pieces) piece.first += static_cast<uint32_t>(_merged.shadowOnlyIndices.size());
    // Show makes at most one range for each piece, so it never has to grow the list.
    batch.shown.reserve(batch.pieces.size());
    batch.mesh.Upload(_merged, std::move(runs));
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
    // A mirroring matrix turns the triangles' winding round, so their second and third corners are
    // swapped: 5, 6, 7 becomes 5, 7, 6. Otherwise the wrong side would be culled, and FacingOf
    // would take up for down.
    const size_t second = matrix.Determinant() < 0 ? 2 : 1;
    std::array<size_t, kFacings * 2> groupSizes{};
    // Noted before any triangle is added, so that AddPieces can tell what this member brought.
    // Group 4 stands for casting and upright.
    for (size_t group = 0; group < groupSizes.size(); ++group)
        groupSizes[group] = _groups[group / kFacings][group % kFacings].size();
    for (size_t i = 0; i < data.indices.size(); i += 3) {
        const std::array corners{first + data.indices[i], first + data.indices[i + second],
                                 first + data.indices[i + 3 - second]};
        // Only the front part of a mesh's own indices casts shadows, and i is the first index of
        // its triangle.
        const bool casts = member.CastsShadows() && i < data.shadowIndexCount;
        std::vector<uint32_t>& group = _groups[casts][FacingOf(corners)];
        group.insert(group.end(), corners.begin(), corners.end());
    }
    AddPieces(member, groupSizes);
    if (!member.CastsShadows()) return;
    for (size_t i = 0; i < data.shadowOnlyIndices.size(); i += 3) {
        const std::span corners = std::span(data.shadowOnlyIndices).subspan(i, 3);
        for (const size_t corner : {size_t{0}, second, 3 - second})
            _merged.shadowOnlyIndices.push_back(first + corners[corner]);
    }
}

// A member's triangles lie together within each group, as members are appended one after another.
// A group that grew from 12 to 30 gives a piece of 18 indices starting at 12.
void StaticBatches::AddPieces(const Renderer& member, const std::array<size_t, kFacings * 2>& groupSizes) {
    for (size_t group = 0; group < groupSizes.size(); ++group) {
        const size_t end = _groups[group / kFacings][group % kFacings].size();
        if (end == groupSizes[group]) continue;
        _groupPieces[group / kFacings][group % kFacings].push_back({static_cast<uint32_t>(groupSizes[group]),
                                                                    static_cast<uint32_t>(end - groupSizes[group]),
                                                                    member.WorldBounds()});
    }
}

// Works on the merged positions, so a member's rotation counts, and its vertices must have been
// appended already. Faces that point straight down count as slanted.
StaticBatches::Facing StaticBatches::FacingOf(const std::array<uint32_t, 3>& corners) const {
    const auto at = [&](size_t corner) { return _merged.vertices[corners[corner]].position; };
    const float up = Shapes::Normal({at(0), at(1), at(2)}).y;
    if (up >= kStraightUp) return kUp;
    return std::abs(up) <= kLevel ? kUpright : kSlanted;
}
