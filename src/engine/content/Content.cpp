/*
 * Gives game code free functions over the engine's AssetLibrary, and does the file work beneath
 * it. Calls run both ways: loading goes to the library, which comes back to FindFile and ReadFile
 * for the bytes. Paths are relative to the content roots, and FindFile takes the first root that
 * has the file, so an earlier root overrides a later one.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ValueReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace fs = std::filesystem;

namespace {

AssetLibrary& Library() { return Engine::Get<AssetLibrary>(); }

bool StaysInsideRoot(const fs::path& path) {
    // Compares whole parts of the path: "a/../b" is refused although it would stay inside, while
    // "a..b" passes.
    return path.is_relative() && std::ranges::count(path, fs::path("..")) == 0;
}

}  // namespace

namespace Content {

EngineObject* TryLoad(const TypeInfo& type, std::string_view path) {
    return Library().TryLoad(type, std::string(path));
}

EngineObject& Load(const TypeInfo& type, std::string_view path) {
    EngineObject* loaded = TryLoad(type, path);
    // Also reached when the file exists but holds something of another type, as TryLoad gives null
    // for both.
    if (!loaded) throw ContentError(fmt::format("there is no {} \"{}\"", type.name, path));
    return *loaded;
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInsideRoot(folder)) return {};
    // The set sorts the paths and drops repeats: "coin.png" and "coin.json", or one file in two
    // roots, are listed once as "coin".
    std::set<std::string> paths;
    for (const fs::path& root : Library().Roots()) {
        // With an error code, a root that lacks the folder gives an empty walk instead of an
        // exception.
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file())
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

Asset& Adopt(std::unique_ptr<Asset> asset, std::string name) {
    return Library().Adopt(std::move(asset), std::move(name));
}

// A list of its own, so the caller may load or destroy assets while going through it. The pointers
// own nothing.
std::vector<Asset*> LoadedAssets() {
    std::vector<Asset*> assets;
    for (const auto& asset : Library().Assets()) assets.push_back(asset.get());
    return assets;
}

// Drops the parsed JSON only, which ends the references that LoadJson gave out. Assets stay
// loaded.
void UnloadUnused() { Library().ForgetJson(); }

void AddLoader(const TypeInfo& type, std::vector<std::string> extensions, FileLoader fromFile, JsonLoader fromJson) {
    Library().AddLoader(type, std::move(extensions), std::move(fromFile), std::move(fromJson));
}

std::optional<fs::path> FindFile(std::string_view path, std::string_view extension) {
    // Appended as text, so a dot in the name survives: "level.1" becomes "level.1.json".
    const fs::path relative = std::string(path).append(extension);
    if (!StaysInsideRoot(relative)) return std::nullopt;
    for (const fs::path& root : Library().Roots()) {
        std::error_code unreadable;
        if (fs::is_regular_file(root / relative, unreadable)) return root / relative;
    }
    return std::nullopt;
}

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string() + " cannot be read");
    std::ostringstream bytes;
    // For an empty file this sets the fail bit on bytes, which is not checked, and the result is
    // an empty string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

const Json& LoadJson(std::string_view path) { return Library().LoadJson(std::string(path)); }

void ReadValue(const ValueView& value, const Json& json) { ValueReader().Read(value, json); }

}  // namespace Content
