#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/gl/GpuMesh.h"

class Material;
class Renderer;

/// Merges static renderers into one mesh for each material, layer and square of the map. They are sorted anew for every
/// picture, and a merged mesh is rebuilt when it is next drawn with other members than before.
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

    /// In the order of a merged mesh, so that both the casters and the triangles that face up make one run.
    enum Group { kCastingSideways, kCastingUp, kShadowlessUp, kShadowlessSideways, kGroups };

    void Begin();
    void Add(const Renderer& renderer, const Material& material);
    void End();

    std::map<Key, Batch>& Batches() { return _batches; }
    const GpuMesh& MeshOf(Batch& batch);

private:
    void Append(const Renderer& member);
    bool FacesUp(const std::array<uint32_t, 3>& corners) const;

    std::map<Key, Batch> _batches;
    MeshData _merged;
    std::array<std::vector<uint32_t>, kGroups> _groups;
};
