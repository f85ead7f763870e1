#pragma once

#include <string_view>

#include "engine/content/Content.h"
#include "foundation/misc/SerializableWrapper.h"

namespace KorviEngine {

/// The base of a data asset, `AssetT`, that holds one service's settings. The first one found is kept for the whole
/// run, whatever name is asked for later.
template <class AssetT, class SettingsT>
class ResourceLoadedSettings : public SerializableWrapper<SettingsT> {
public:
    static bool Exists(std::string_view resourceName) { return GetInstance(resourceName) != nullptr; }

    /// Default settings while there is no such resource.
    static SettingsT GetSettings(std::string_view resourceName) {
        const AssetT* asset = GetInstance(resourceName);
        return asset ? asset->_pData() : SettingsT{};
    }

private:
    static AssetT* GetInstance(std::string_view resourceName) {
        if (!_instance) _instance = Resources::Load<AssetT>(resourceName);
        return _instance;
    }

    static inline Ref<AssetT> _instance;
};

}  // namespace KorviEngine
