#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/gl/GpuMesh.h"

class Material;
class Renderer;

/// Merges static renderers into one mesh for each material, layer and square of the map, of a side given in metres.
/// They are sorted anew for every picture, and a merged mesh is rebuilt when it is next drawn with other members than
/// before.
class StaticBatches {
public:
    struct Key {
        const Material* material;
        int layer;
        int column;
        int row;

        auto operator<=>(const Key&) const = default;
    };

    /// The triangles of one member that make one group of the merged mesh, counted in drawn indices.
    struct Piece {
        uint32_t first;
        uint32_t count;
        Bounds bounds;
    };

    struct Batch {
        Bounds bounds;
        std::vector<const Renderer*> members;
        /// Of the members and all that the merged mesh takes from them, in any order.
        uint64_t fingerprint = 0;
        uint64_t builtFingerprint = 0;
        GpuMesh mesh;
        /// In the order of the indices, so that the members kept from a run are drawn in the order of the whole.
        std::vector<Piece> pieces;
        /// The index ranges of the pieces that the last picture kept, joined where they meet.
        std::vector<FaceRun> shown;
    };

    /// Triangles by whether they face straight up, stand upright or neither, for which the shaders need to find less
    /// and less of their direction.
    enum Facing { kSlanted, kUpright, kUp, kFacings };

    explicit StaticBatches(float squareMetres) : _squareMetres(squareMetres) {}

    void Begin();
    void Add(const Renderer& renderer, const Material& material);
    void End();

    std::map<Key, Batch>& Batches() { return _batches; }
    const GpuMesh& MeshOf(Batch& batch);
    /// Keeps the pieces that `keeps` passes by their bounds, in their order, and gives their ranges.
    template <class Keeps>
    static std::span<const FaceRun> Show(Batch& batch, Keeps keeps) {
        batch.shown.clear();
        for (const Piece& piece : batch.pieces) {
            if (!keeps(piece.bounds)) continue;
            if (!batch.shown.empty() && batch.shown.back().first + batch.shown.back().count == piece.first) {
                batch.shown.back().count += piece.count;
            } else {
                batch.shown.push_back({piece.first, piece.count});
            }
        }
        return batch.shown;
    }

private:
    void Append(const Renderer& member);
    void AddPieces(const Renderer& member, const std::array<size_t, kFacings * 2>& groupSizes);
    Facing FacingOf(const std::array<uint32_t, 3>& corners) const;

    const float _squareMetres;
    std::map<Key, Batch> _batches;
    MeshData _merged;
    /// By whether they cast shadows, and then by facing.
    std::array<std::array<std::vector<uint32_t>, kFacings>, 2> _groups;
    /// Each member's pieces by group, with their indices counted from the group's first.
    std::array<std::array<std::vector<Piece>, kFacings>, 2> _groupPieces;
};
