#pragma once

#include <string>

#include "engine/core/Types.h"

class Texture;

namespace KorviEngine {

/// A texture that a designer gives either directly or as a path among the resources, to be loaded when it is needed.
struct ResourceLoadedTexture {
    static void Describe(TypeBuilder<ResourceLoadedTexture>& type);

    Texture* _pTexture() const;
    /// Does not check that the path leads anywhere.
    bool _pIsValid() const { return _preLoadedTexture || !_resourcePath.empty(); }
    std::string ToString() const;

    std::string _resourcePath;
    /// Wins over the path.
    Ref<Texture> _preLoadedTexture;
};

}  // namespace KorviEngine
