#pragma once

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

    void Begin();
    void Add(const Renderer& renderer, const Material& material);
    void End();

    std::map<Key, Batch>& Batches() { return _batches; }
    const GpuMesh& MeshOf(Batch& batch);

private:
    void Append(const Renderer& member);

    std::map<Key, Batch> _batches;
    MeshData _merged;
    std::vector<uint32_t> _shadowlessIndices;
};
