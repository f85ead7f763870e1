#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"

/// Every component of a class or an interface in the scene, active or not.
template <class T>
std::vector<Ref<T>> AllIn(const Scene& scene) {
    return scene.Holder().GetComponentsInChildren<T>(Inactive::Include);
}

/// All of the content, loaded but not running, and the mistakes found in it so far.
class Inspection {
public:
    /// Whatever cannot be loaded is a mistake.
    Inspection();

    const std::vector<std::unique_ptr<Scene>>& AllScenes() const { return _scenes; }
    const Scene* FindScene(std::string_view name) const;

    /// Those of every template and scene.
    template <class T>
    std::vector<Ref<T>> Components() const {
        std::vector<Ref<T>> found;
        for (const auto& [path, root] : _templates) root->CollectInChildren(found, Inactive::Include);
        for (const auto& scene : _scenes) scene->Holder().CollectInChildren(found, Inactive::Include);
        return found;
    }

    template <class T>
    std::vector<const T*> Assets() const {
        std::vector<const T*> found;
        for (const Asset* asset : Content::LoadedAssets()) {
            if (const auto* typed = dynamic_cast<const T*>(asset)) found.push_back(typed);
        }
        return found;
    }

    /// Notes a mistake of a scene, object, component or asset unless `holds`, and gives `holds` back.
    template <class Subject, class... Args>
    bool Expect(bool holds, const Subject& subject, fmt::format_string<Args...> mistake, Args&&... args) {
        if (!holds) Note(fmt::format("{}: {}", Where(subject), fmt::format(mistake, std::forward<Args>(args)...)));
        return holds;
    }

    /// The same line is kept once.
    void Note(std::string mistake);
    const std::vector<std::string>& Mistakes() const { return _mistakes; }

private:
    void LoadAssets();
    void LoadObjects();
    template <class T>
    T* Load(const std::string& path);

    static std::string Where(const Scene& scene);
    static std::string Where(const Asset& asset);
    std::string Where(const SceneObject& object) const;
    std::string Where(const Component& component) const;

    std::map<std::string, Ref<SceneObject>> _templates;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::string> _mistakes;
};
