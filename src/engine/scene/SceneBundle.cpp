/*
 * Checks and parses bundle bytes and lists each open bundle by raw pointer for lookup by scene
 * name, until `Close`, which the destructor also runs, takes it out.
 */
#include "engine/scene/SceneBundle.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace {

constexpr int kFormatVersion = 1;

// Never freed, so a bundle destroyed during static teardown can still take itself out.
std::vector<const SceneBundle*>& OpenBundles() {
    static auto* bundles = new std::vector<const SceneBundle*>;
    return *bundles;
}

Json ParseOrNull(std::string_view bytes) {
    try {
        return ParseJson(bytes);
    } catch (const FormatError&) {
        return {};
    }
}

}  // namespace

std::shared_ptr<SceneBundle> SceneBundle::Open(std::string_view bytes) {
    Json json = ParseOrNull(bytes);
    if (!json.is_object() || json["bundle"] != kFormatVersion) return nullptr;
    if (!json["name"].is_string() || !json["scene"].is_object()) return nullptr;

    std::shared_ptr<SceneBundle> bundle(new SceneBundle);
    bundle->_sceneName = json["name"].get<std::string>();
    bundle->_scene = std::make_shared<Json>(std::move(json["scene"]));
    // At the front, so that of two open bundles with the same scene name the later one is found.
    OpenBundles().insert(OpenBundles().begin(), bundle.get());
    return bundle;
}

const SceneBundle* SceneBundle::Holding(std::string_view sceneName) {
    for (const SceneBundle* bundle : OpenBundles()) {
        if (bundle->_sceneName == sceneName) return bundle;
    }
    return nullptr;
}

void SceneBundle::Close() { std::erase(OpenBundles(), this); }
