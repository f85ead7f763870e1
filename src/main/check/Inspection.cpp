/*
 * Loads the content once, keeps the scenes and templates for the rules to search, and collects the
 * mistakes found on the way. The constructor loads single assets first and then the objects and
 * scenes. A load that fails with a ContentError becomes a note and the next one proceeds, so one
 * run can report many mistakes. The Where overloads name the place of a mistake, the one for a
 * component building on the one for its object.
 */
#include "main/check/Inspection.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/ValueView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/particles/ParticleRecipe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sprite.h"

namespace {

// Catches ContentError alone; any other exception passes through and ends the inspection.
template <class Load>
void Attempt(Inspection& inspection, const Load& load) {
    try {
        load();
    } catch (const ContentError& error) {
        inspection.Note(error.what());
    }
}

void CollectIncludes(const Json& json, std::set<std::string>& paths) {
    if (!json.is_structured()) return;
    // On an array, find gives end(), so this test is harmless there and the loop below goes on
    // into the elements.
    if (const auto include = json.find("include"); include != json.end() && include->is_string()) {
        paths.insert(include->get<std::string>());
    }
    for (const Json& member : json) CollectIncludes(member, paths);
}

/// A model that another includes is read as a part of that one, whose colours it may need.
std::vector<std::string> WholeModels(Inspection& inspection) {
    std::vector<std::string> models = Content::List("models");
    std::set<std::string> parts;
    for (const std::string& path : models) {
        // All models are searched before any is removed, since a part may be listed ahead of the
        // model that includes it.
        Attempt(inspection, [&] { CollectIncludes(Content::LoadJson(path), parts); });
    }
    std::erase_if(models, [&](const std::string& path) { return parts.contains(path); });
    return models;
}

}  // namespace

Inspection::Inspection() {
    LoadAssets();
    LoadObjects();
}

template <class T>
T* Inspection::Load(const std::string& path) {
    // Stays null if loading throws, after the mistake has been noted.
    T* loaded = nullptr;
    Attempt(*this, [&] { loaded = Content::TryLoad<T>(path); });
    return loaded;
}

void Inspection::LoadAssets() {
    for (const std::string& path : WholeModels(*this)) Load<Mesh>(path);
    for (const std::string& path : Content::List("materials")) Load<Material>(path);
    for (const std::string& path : Content::List("particles")) Load<ParticleRecipe>(path);
    for (const std::string& path : Content::List("clips")) Load<AnimationClip>(path);
    for (const std::string& path : Content::List("animators")) Load<AnimatorController>(path);
    for (const std::string& path : Content::List("sprites")) Load<Sprite>(path);
    // The recipes in this folder are read by the build, which leaves their sounds in it.
    for (const std::string& path : Content::List("sounds")) {
        if (Content::FindFile(path, ".wav")) Load<AudioClip>(path);
    }
}

void Inspection::LoadObjects() {
    for (const char* folder : {"data", "resources", "templates"}) {
        for (const std::string& path : Content::List(folder)) {
            // The cast gives null both for a failed load and for an asset that is not a
            // SceneObject, so only templates are kept.
            if (auto* root = dynamic_cast<SceneObject*>(Load<EngineObject>(path))) _templates[path] = root;
        }
    }
    // Each scene has its own attempt: one that fails is absent from _scenes, and FindScene then
    // gives null for it.
    for (const std::string& name : Scenes::BuildList()) Attempt(*this, [&] { _scenes.push_back(Scenes::Build(name)); });
}

const Scene* Inspection::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

void Inspection::Note(std::string mistake) {
    // Made printable before the comparison, because the stored lines are in that form too;
    // otherwise a repeat could slip in.
    mistake = Text::Printable(mistake);
    if (std::ranges::count(_mistakes, mistake) == 0) _mistakes.push_back(std::move(mistake));
}

std::string Inspection::Where(const Scene& scene) { return fmt::format("scenes/{}.json", scene.Name()); }

std::string Inspection::Where(const Asset& asset) {
    return asset.ContentPath().empty() ? asset.Name() + " written in place" : asset.ContentPath() + ".json";
}

std::string Inspection::Where(const SceneObject& object) const {
    // Templates are tried first; an object within none of them is placed by its scene.
    for (const auto& [path, root] : _templates) {
        if (object.IsWithin(*root)) return fmt::format("{}.json: {}", path, object.Path());
    }
    // The copies in a level share a name.
    const Vector3 place = object.Position();
    // Four significant digits are enough to find it: 12.3456 is shown as 12.35.
    return fmt::format("{}: {} at ({:.4g}, {:.4g})", Where(object.OwningScene()), object.Path(), place.x, place.z);
}

std::string Inspection::Where(const Component& component) const {
    return fmt::format("{}: {}", Where(component.Object()), ValueView::Of(component).Type().name);
}
