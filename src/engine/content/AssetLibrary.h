#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Content.h"

class SceneObject;

/// Owns the assets and remembers what has been loaded. Game code uses `Content` instead.
class AssetLibrary {
public:
    explicit AssetLibrary(std::vector<std::filesystem::path> roots);

    const std::vector<std::filesystem::path>& Roots() const { return _roots; }
    const std::vector<std::unique_ptr<Asset>>& Assets() const { return _assets; }

    void AddLoader(const TypeInfo& type, std::vector<std::string> extensions, Content::FileLoader fromFile,
                   Content::JsonLoader fromJson);

    EngineObject* TryLoad(const TypeInfo& type, const std::string& path);
    /// A template whose fields are all set, so that it can be copied.
    SceneObject& FinishedTemplate(const std::string& path);
    Asset& MakeInPlace(const TypeInfo& wanted, const Json& json);

    Asset& Adopt(std::unique_ptr<Asset> asset, std::string name);
    /// Ends an asset's life and hands over its memory.
    std::unique_ptr<Asset> Release(Asset& asset);
    void Clear();

    const Json& LoadJson(const std::string& path);
    void ForgetJson() { _parsed.clear(); }

private:
    struct Loader {
        std::vector<std::string> extensions;
        Content::FileLoader fromFile;
        Content::JsonLoader fromJson;
    };

    /// One file may be loaded as several classes with loaders of their own. Templates and data have no class here.
    using Key = std::pair<std::string, const TypeInfo*>;

    const Loader* LoaderFor(const TypeInfo& type) const;
    EngineObject* LoadWith(const Loader& loader, const TypeInfo& type, const Key& key);
    EngineObject* LoadDescribed(const TypeInfo& wanted, const Key& key);
    SceneObject& LoadTemplate(const Key& key, const Json& json);
    Asset& MakeFromJson(const TypeInfo& wanted, const Key& key, const Json& json);
    Asset& Make(const TypeInfo& type, const Key& key, const std::function<void(Asset&)>& fill);

    std::vector<std::filesystem::path> _roots;
    std::map<const TypeInfo*, Loader> _loaders;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::map<Key, Ref<EngineObject>> _loaded;
    std::set<std::string> _unfinishedTemplates;
    std::map<std::string, std::shared_ptr<const Json>> _parsed;
};
