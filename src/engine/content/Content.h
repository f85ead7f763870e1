#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/ValueView.h"

/// Assets and templates by their path under a content root, without extension. Each is loaded once and then shared.
/// A template is loaded as a `SceneObject`, or as a component of its root. A mistake in a file throws `ContentError`.
namespace Content {

/// Null when there is no such file, or when it holds something of another class.
EngineObject* TryLoad(const TypeInfo& type, std::string_view path);
EngineObject& Load(const TypeInfo& type, std::string_view path);

template <class T>
T* TryLoad(std::string_view path) {
    return dynamic_cast<T*>(TryLoad(TypeOf<T>(), path));
}

template <class T>
T& Load(std::string_view path) {
    return dynamic_cast<T&>(Load(TypeOf<T>(), path));
}

/// The paths of the files in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> found;
    for (const std::string& path : List(folder)) {
        if (T* asset = TryLoad<T>(path)) found.emplace_back(asset);
    }
    return found;
}

Asset& Adopt(std::unique_ptr<Asset> asset, std::string name);

/// A new asset, which lives until it is given to `Destroy`. `configure` sets fields before its hook runs.
template <class T, class Configure>
T& Create(std::string name, Configure&& configure) {
    TypeOf<T>();
    auto asset = std::make_unique<T>();
    configure(*asset);
    return static_cast<T&>(Adopt(std::move(asset), std::move(name)));
}

template <class T>
T& Create(std::string name = {}) {
    return Create<T>(std::move(name), [](T&) {});
}

/// Every live asset, oldest first.
std::vector<Asset*> LoadedAssets();

/// Frees what can be made again on demand, such as parsed files. Assets stay, as a `Ref` does not show who needs one.
void UnloadUnused();

using FileLoader = std::function<void(Asset&, const std::filesystem::path&)>;
using JsonLoader = std::function<void(Asset&, const Json&)>;
void AddLoader(const TypeInfo& type, std::vector<std::string> extensions, FileLoader fromFile, JsonLoader fromJson);

/// Teaches the library an asset class that is read from other files than JSON. Extensions are given with their dot.
template <class T>
void AddFileLoader(std::vector<std::string> extensions, std::function<void(T&, const std::filesystem::path&)> load) {
    const auto fromFile = [load](Asset& asset, const std::filesystem::path& file) {
        load(static_cast<T&>(asset), file);
    };
    AddLoader(TypeOf<T>(), std::move(extensions), fromFile, nullptr);
}

/// Teaches it one with a JSON format of its own. An asset class with no loader is read by its described fields. Either
/// may also be written in place of a path. The file's name is added to whatever a loader throws.
template <class T>
void AddJsonLoader(std::function<void(T&, const Json&)> load) {
    AddLoader(TypeOf<T>(), {}, nullptr, [load](Asset& asset, const Json& json) { load(static_cast<T&>(asset), json); });
}

/// The file behind a path, from the first root that has it. A path that leaves the roots finds nothing.
std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);
std::string ReadFile(const std::filesystem::path& file);

/// A parsed JSON file, which may hold comments. Valid until `UnloadUnused`.
const Json& LoadJson(std::string_view path);

/// Sets a described value from JSON by the rules of docs/formats/scenes.md. References may name assets and templates.
void ReadValue(const ValueView& value, const Json& json);

template <class T>
void Read(T& value, const Json& json) {
    ReadValue(ValueView::Of(value), json);
}

template <class T>
T Read(const Json& json) {
    T value{};
    Read(value, json);
    return value;
}

}  // namespace Content

/// What code fetches by a name of its own choosing: the content's "resources" folder.
namespace Resources {

template <class T>
T* Load(std::string_view name) {
    return Content::TryLoad<T>("resources/" + std::string(name));
}

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    return Content::LoadAll<T>("resources/" + std::string(folder));
}

}  // namespace Resources
