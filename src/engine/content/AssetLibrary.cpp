/*
 * Turns content paths into assets and templates, and owns the assets. TryLoad answers from what is
 * loaded or goes on to LoadWith, for files with a loader, and LoadDescribed, for JSON; these end
 * in Make or LoadTemplate. Both enter the object in _loaded before its fields are read, so that
 * references in a circle find it. Make then passes the asset to Adopt, which owns it, while a
 * finished template moves to the world's template holder.
 */
#include "engine/content/AssetLibrary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/ContentContext.h"
#include "engine/content/ObjectReader.h"
#include "engine/content/ValueReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

constexpr char kTypeKey[] = "type";

Json ParseFile(const std::string& path, const std::filesystem::path& file) {
    return InContext(path + ".json", [&] { return ParseJson(Content::ReadFile(file)); });
}

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name. From
// "ui/icons/coin" it takes "coin".
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool LooksLikeTemplate(const Json& json) {
    return json.contains("components") || json.contains("children") || json.contains("template");
}

// A template can also be asked for as a component: the one on its root is then the answer. Null if
// the object is neither of the type nor carries it.
EngineObject* As(const TypeInfo& type, EngineObject* loaded) {
    if (!loaded || type.fromObject(loaded)) return loaded;
    const auto* root = dynamic_cast<SceneObject*>(loaded);
    return root ? root->GetComponent(type) : nullptr;
}

}  // namespace

AssetLibrary::AssetLibrary(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {
    const auto readText = [](Asset& asset, const std::filesystem::path& file) {
        static_cast<TextAsset&>(asset).SetText(Content::ReadFile(file));
    };
    // The order counts: where a .txt and a .json share a path, LoadWith takes the .txt.
    AddLoader(TypeOf<TextAsset>(), {".txt", ".json", ".xml", ".bytes"}, readText, nullptr);
}

// Calls for one type add up: a null loader leaves the earlier one in place, and extensions count
// only together with a file loader.
void AssetLibrary::AddLoader(const TypeInfo& type, std::vector<std::string> extensions, Content::FileLoader fromFile,
                             Content::JsonLoader fromJson) {
    Loader& loader = _loaders[&type];
    if (fromJson) loader.fromJson = std::move(fromJson);
    if (!fromFile) return;
    loader.extensions = std::move(extensions);
    loader.fromFile = std::move(fromFile);
}

const AssetLibrary::Loader* AssetLibrary::LoaderFor(const TypeInfo& type) const {
    const auto found = _loaders.find(&type);
    return found == _loaders.end() ? nullptr : &found->second;
}

EngineObject* AssetLibrary::TryLoad(const TypeInfo& type, const std::string& path) {
    const Loader* loader = LoaderFor(type);
    // Without a loader the class stays out of the key, so a template asked for as an object and as
    // its component is loaded once.
    const Key key{path, loader ? &type : nullptr};
    // An entry whose object has gone is null and leads to a fresh load.
    if (const auto known = _loaded.find(key); known != _loaded.end() && known->second) return As(type, known->second);
    return As(type, loader ? LoadWith(*loader, type, key) : LoadDescribed(type, key));
}

EngineObject* AssetLibrary::LoadWith(const Loader& loader, const TypeInfo& type, const Key& key) {
    for (const std::string& extension : loader.extensions) {
        const auto file = Content::FindFile(key.first, extension);
        if (!file) continue;
        const auto fill = [&](Asset& asset) { loader.fromFile(asset, *file); };
        return InContext(key.first + extension, [&] { return &Make(type, key, fill); });
    }
    // No file with the loader's extensions, so a JSON description may stand in for it.
    return LoadDescribed(type, key);
}

EngineObject* AssetLibrary::LoadDescribed(const TypeInfo& wanted, const Key& key) {
    const auto file = Content::FindFile(key.first, ".json");
    if (!file) return nullptr;
    const Json json = ParseFile(key.first, *file);
    return InContext(key.first + ".json", [&]() -> EngineObject* {
        const bool wantsAsset = wanted.IsA(TypeOf<Asset>());
        // A "type" or a loader for the class settles that this is an asset, even if the JSON also
        // has keys of a template.
        if (json.contains(kTypeKey) || key.second) return &MakeFromJson(wanted, key, json);
        // Asked for as an asset, a file with "children" and no "type" counts as not found; one
        // without template keys is read as the wanted class.
        if (wantsAsset) return LooksLikeTemplate(json) ? nullptr : &MakeFromJson(wanted, key, json);
        return &LoadTemplate(key, json);
    });
}

SceneObject& AssetLibrary::LoadTemplate(const Key& key, const Json& json) {
    // The path is listed until the fields are read. Meeting it here again means that building the
    // template has led back to itself.
    if (!_unfinishedTemplates.insert(key.first).second) throw ContentError("the template contains itself");
    // Built apart, so that a mistake takes the half-made objects with it.
    Scene workshop("", false);
    try {
        ObjectReader reader;
        SceneObject& root = reader.BuildTemplate(json, FileName(key.first), workshop.Holder());
        // Entered once the objects stand but before their fields are read, so a field may point to
        // the template it lies in.
        _loaded[key] = &root;
        reader.ReadFields();
        _unfinishedTemplates.erase(key.first);
        // Must happen before the workshop scene ends, or the finished template would go with it.
        root.SetParent(&Engine::Get<World>().Templates().Holder(), false);
        return root;
    } catch (...) {
        // Without this, the next try after a mistake would be refused as a template that contains
        // itself.
        _unfinishedTemplates.erase(key.first);
        throw;
    }
}

// TryLoad would hand out a template that is still being read, and a copy of it would lack fields.
SceneObject& AssetLibrary::FinishedTemplate(const std::string& path) {
    if (_unfinishedTemplates.contains(path)) throw ContentError('"' + path + "\" is needed to build itself");
    return Content::Load<SceneObject>(path);
}

// The empty key keeps the asset out of _loaded, so each call makes a new one.
Asset& AssetLibrary::MakeInPlace(const TypeInfo& wanted, const Json& json) { return MakeFromJson(wanted, {}, json); }

Asset& AssetLibrary::MakeFromJson(const TypeInfo& wanted, const Key& key, const Json& json) {
    // A JSON loader for the wanted class comes first, and "type" is then not looked at.
    if (const Loader* loader = LoaderFor(wanted); loader && loader->fromJson) {
        return Make(wanted, key, [&](Asset& asset) { loader->fromJson(asset, json); });
    }
    const TypeInfo* type = json.contains(kTypeKey) ? Types::Find(json[kTypeKey].get<std::string>()) : &wanted;
    if (!type) throw ContentError("there is no type " + json[kTypeKey].dump());
    return Make(*type, key, [&](Asset& asset) { ValueReader().ReadMembers(ValueView::Of(asset), json, kTypeKey); });
}

/// The asset is known by its path before it is filled, so that assets may refer to one another.
Asset& AssetLibrary::Make(const TypeInfo& type, const Key& key, const std::function<void(Asset&)>& fill) {
    if (!type.newObject || !type.IsA(TypeOf<Asset>())) throw ContentError(type.name + " is no asset that can be made");
    // The check above is what makes this cast valid.
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type.newObject().release()));
    asset->_path = key.first;
    asset->_name = key.first.empty() ? type.name : FileName(key.first);
    if (!key.first.empty()) _loaded[key] = asset.get();
    fill(*asset);
    asset->OnAfterDeserialize();
    // Read after filling, which may have changed the name, and copied because the asset is moved
    // away in the same call.
    std::string name = asset->_name;
    return Adopt(std::move(asset), std::move(name));
}

// The asset is in the list before OnEnable runs. The reference outlasts a growing list, as it
// points to the asset and not to its slot.
Asset& AssetLibrary::Adopt(std::unique_ptr<Asset> asset, std::string name) {
    Asset& adopted = *_assets.emplace_back(std::move(asset));
    adopted._name = std::move(name);
    adopted.OnEnable();
    return adopted;
}

// Gives null for an asset that is not in the list. It leaves the list before OnDestroy, so a hook
// that releases its own asset again gets null instead of running twice.
std::unique_ptr<Asset> AssetLibrary::Release(Asset& asset) {
    const auto place = std::ranges::find(_assets, &asset, &std::unique_ptr<Asset>::get);
    if (place == _assets.end()) return nullptr;
    std::unique_ptr<Asset> released = std::move(*place);
    _assets.erase(place);
    Log::Guard(&asset, [&] { asset.OnDestroy(); });
    asset.Retire();
    return released;
}

void AssetLibrary::Clear() {
    // Goes from the back, as an asset loaded while another was being filled stands before it: the
    // user ends first, then what it uses. Each is off the list before its destructor runs, and
    // OnDestroy is not called.
    while (!_assets.empty()) {
        const std::unique_ptr<Asset> last = std::move(_assets.back());
        _assets.pop_back();
    }
}

const Json& AssetLibrary::LoadJson(const std::string& path) {
    // References into a std::map survive later insertions. If the file is missing the entry stays
    // empty, so the next call looks again. The result lasts until ForgetJson.
    std::shared_ptr<const Json>& parsed = _parsed[path];
    if (parsed) return *parsed;
    const auto file = Content::FindFile(path, ".json");
    if (!file) throw ContentError(path + ".json: there is no such file");
    parsed = std::make_shared<Json>(ParseFile(path, *file));
    return *parsed;
}
