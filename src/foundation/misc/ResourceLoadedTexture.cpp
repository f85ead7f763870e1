#include "foundation/misc/ResourceLoadedTexture.h"

#include "engine/content/Content.h"
#include "engine/render/Texture.h"

namespace KorviEngine {

void ResourceLoadedTexture::Describe(TypeBuilder<ResourceLoadedTexture>& type) {
    type.Field("_resourcePath", &ResourceLoadedTexture::_resourcePath)
        .Field("_preLoadedTexture", &ResourceLoadedTexture::_preLoadedTexture);
}

Texture* ResourceLoadedTexture::_pTexture() const {
    if (_preLoadedTexture) return _preLoadedTexture;
    return _resourcePath.empty() ? nullptr : Resources::Load<Texture>(_resourcePath);
}

std::string ResourceLoadedTexture::ToString() const {
    return _preLoadedTexture ? _preLoadedTexture->DebugName() : _resourcePath;
}

}  // namespace KorviEngine
