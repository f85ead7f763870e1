#pragma once

#include <array>
#include <map>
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

    struct Batch {
        Bounds bounds;
        std::vector<const Renderer*> members;
        /// Of the members and all that the merged mesh takes from them, in any order.
        uint64_t fingerprint = 0;
        uint64_t builtFingerprint = 0;
        GpuMesh mesh;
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

private:
    void Append(const Renderer& member);
    Facing FacingOf(const std::array<uint32_t, 3>& corners) const;

    const float _squareMetres;
    std::map<Key, Batch> _batches;
    MeshData _merged;
    /// By whether they cast shadows, and then by facing.
    std::array<std::array<std::vector<uint32_t>, kFacings>, 2> _groups;
};
