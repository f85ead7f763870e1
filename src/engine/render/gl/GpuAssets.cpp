/*
 * Keeps device copies of meshes, textures and render targets, keyed by the handle of the asset
 * they belong to. A mesh is sent again when its version differs, a texture when it reports changed
 * rows, both at the moment they are asked for. Texture pixels pass through `_scratch`, where
 * colour is multiplied by alpha, on their way to the device. `Sweep` drops the copies whose asset
 * is gone, and needs the context current, as that deletes GL objects.
 */
#include "engine/render/gl/GpuAssets.h"

#include <cstdint>
#include <cstring>

#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"

namespace {

bool HasMipmaps(const Texture& texture) { return texture.Filter() == TextureFilter::Mipmapped; }

void ApplySampling(const Texture& texture) {
    const GLint magnify = texture.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Magnifying has no use for smaller levels, so only the minifying filter names them.
    SetSampling(HasMipmaps(texture) ? GL_LINEAR_MIPMAP_LINEAR : magnify, magnify,
                texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// The alpha bytes of two texels read as one little-endian word.
constexpr uint64_t kBothAlphas = 0xff000000ff000000;

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 0 turns
// any colour to 0.
void Premultiply(uint8_t* texel) {
    const int alpha = texel[3];
    if (alpha == 255) return;
    for (size_t channel = 0; channel < 3; ++channel) {
        texel[channel] = static_cast<uint8_t>((texel[channel] * alpha + 127) / 255);
    }
}

}  // namespace

GpuAssets::GpuAssets() {
    const Color32 white{255, 255, 255, 255};
    BindTexture(TextureUnit::Main, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    SetSampling(GL_NEAREST, GL_NEAREST, GL_REPEAT);
}

const GpuMesh& GpuAssets::Get(const Mesh& mesh) {
    MeshCopy& copy = _meshes[mesh.Handle()];
    // Stores the new version while comparing the old: a copy at 2 that meets a mesh at 3 uploads
    // once, and the next call finds them equal.
    if (std::exchange(copy.version, mesh.Version()) != mesh.Version()) copy.mesh.Upload(mesh.Data());
    return copy.mesh;
}

RenderTarget& GpuAssets::TargetOf(const RenderTexture& texture) {
    // Size and samples are used only when the target is first made. The reference survives the
    // adding of other targets, until the entry is erased.
    return _targets.try_emplace(texture.Handle(), texture.Width(), texture.Height(), Quality::Level().samples)
        .first->second;
}

bool GpuAssets::Bind(Texture* texture) {
    // Looked up before the pixels are considered: a texture with a target is drawn from what was
    // rendered into it.
    if (const auto drawn = texture ? _targets.find(texture->Handle()) : _targets.end(); drawn != _targets.end()) {
        BindTexture(TextureUnit::Main, drawn->second.ColorTexture());
        return true;
    }
    if (!texture || texture->Pixels().empty()) {
        BindTexture(TextureUnit::Main, _white);
        return false;
    }
    const auto [copy, isNew] = _textures.try_emplace(texture->Handle());
    BindTexture(TextureUnit::Main, copy->second);
    const Texture::Rows changed = texture->TakeChangedRows();
    // A new texture goes on even without changed rows, since it has no storage yet.
    if (!isNew && changed.end <= changed.first) return false;
    // The smaller levels are made from the whole of the first.
    const bool isWhole = isNew || HasMipmaps(*texture);
    Upload(*texture, isWhole ? Texture::Rows{0, texture->Height()} : changed);
    return false;
}

void GpuAssets::Upload(const Texture& texture, Texture::Rows rows) {
    const uint8_t* pixels = Premultiplied(texture, rows);
    const int height = rows.end - rows.first;
    // Only `glTexImage2D` makes storage, which `glTexSubImage2D` needs; a new texture comes here
    // with all its rows.
    if (height == texture.Height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    ApplySampling(texture);
    // `_scratch` holds the whole picture here, because `Bind` never passes part of a mipmapped
    // one.
    if (HasMipmaps(texture)) _mipLevels.Upload({pixels, _scratch.size()}, texture.Width(), height);
}

/// Filtering straight alpha would bleed the colour of clear pixels into a sprite's edge.
const uint8_t* GpuAssets::Premultiplied(const Texture& texture, Texture::Rows rows) {
    const size_t width = texture.Width();
    const size_t stride = texture.BytesPerPixel();
    const uint8_t* source = texture.Pixels().data() + rows.first * width * stride;
    _scratch.resize((rows.end - rows.first) * width * Bitmap::kChannels);
    if (stride == 1) {
        // One byte fills all four channels, which is white already multiplied by that alpha.
        for (size_t i = 0; i < _scratch.size(); i += Bitmap::kChannels)
            std::memset(&_scratch[i], *source++, Bitmap::kChannels);
        return _scratch.data();
    }
    // Most texels of a picture are clear or solid, and those keep their bytes: they are passed over two at a time.
    std::memcpy(_scratch.data(), source, _scratch.size());
    uint8_t* texel = _scratch.data();
    uint8_t* const end = texel + _scratch.size();
    for (; end - texel >= 2 * Bitmap::kChannels; texel += 2 * Bitmap::kChannels) {
        uint64_t pair = 0;
        std::memcpy(&pair, texel, sizeof pair);
        // A pair is skipped when both texels are wholly zero or both are solid. A clear texel that
        // still has colour is not zero, so it goes on to lose it.
        if (pair == 0 || (pair & kBothAlphas) == kBothAlphas) continue;
        Premultiply(texel);
        Premultiply(texel + Bitmap::kChannels);
    }
    // An odd number of texels leaves one over.
    if (texel != end) Premultiply(texel);
    return _scratch.data();
}

void GpuAssets::Sweep() {
    const auto isOrphan = [](const auto& entry) { return !entry.first.IsAlive(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
    std::erase_if(_targets, isOrphan);
}
