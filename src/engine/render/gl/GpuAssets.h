#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/MipLevels.h"
#include "engine/render/gl/RenderTarget.h"

class Mesh;

/// The device's copies of meshes and textures, made and refreshed when they are drawn.
class GpuAssets {
public:
    GpuAssets();

    const GpuMesh& Get(const Mesh& mesh);
    RenderTarget& TargetOf(const RenderTexture& texture);

    /// To the main unit; null binds white. True when its rows lie bottom first.
    bool Bind(Texture* texture);

    /// Frees the copies of destroyed assets.
    void Sweep();

private:
    struct MeshCopy {
        GpuMesh mesh;
        uint32_t version = 0;
    };

    void Upload(const Texture& texture, Texture::Rows rows);
    const uint8_t* Premultiplied(const Texture& texture, Texture::Rows rows);

    std::unordered_map<ObjectHandle, MeshCopy> _meshes;
    std::unordered_map<ObjectHandle, GlTexture> _textures;
    std::unordered_map<ObjectHandle, RenderTarget> _targets;
    GlTexture _white;
    std::vector<uint8_t> _scratch;
    MipLevels _mipLevels;
};
