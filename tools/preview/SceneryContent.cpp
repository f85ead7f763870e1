/*
 * Fills a temporary folder, named after the process id, with JSON content stripped of every
 * component whose type is not on a list. Files are copied from other roots or written directly;
 * both ways go through the same stripping, and the folder is removed with the object.
 */
#include "SceneryContent.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

SceneryContent::SceneryContent(std::vector<std::string> alsoKept)
    : _root(fs::temp_directory_path() / fmt::format("tolven-preview-{}", getpid())), _kept(std::move(alsoKept)) {
    _kept.insert(_kept.end(), {"Light", "MeshRenderer", "ParticleEffect", "RenderSettings", "SkinnedMeshRenderer"});
}

SceneryContent::~SceneryContent() {
    // With an error code, a file that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(_root, ignored);
}

void SceneryContent::CopyFrom(const fs::path& root) {
    for (const char* folder : {"scenes", "templates", "resources", "clips"}) {
        if (!fs::exists(root / folder)) continue;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
            const fs::path path = file.lexically_relative(root);
            // A file that was written directly also counts as present and is not replaced.
            if (file.extension() != ".json" || fs::exists(_root / path)) continue;
            // A file that does not parse is left to the engine, which reports it if it is needed.
            Json json = Json::parse(std::ifstream(file), nullptr, false, true);
            if (!json.is_discarded()) Write(path, std::move(json));
        }
    }
}

void SceneryContent::Write(const fs::path& path, Json json) {
    Strip(json);
    fs::create_directories((_root / path).parent_path());
    // Replaces a file that is already there, unlike copying.
    std::ofstream(_root / path) << json;
}

void SceneryContent::Strip(Json& json) const {
    if (!json.is_structured()) return;
    // A clip's events call methods of the game.
    if (json.contains("tracks")) json.erase("events");
    // Arrays get this far too: contains is false for them, so only their elements are visited.
    for (Json& child : json) Strip(child);
    if (!json.contains("components")) return;
    Json kept = Json::object();
    for (const auto& [key, fields] : json["components"].items()) {
        // A suffix after # is ignored in the comparison but stays in the key: "Light#2" is kept
        // because "Light" is.
        if (std::ranges::count(_kept, key.substr(0, key.find('#'))) > 0) kept[key] = fields;
    }
    json["components"] = std::move(kept);
}
