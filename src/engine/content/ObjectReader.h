#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Scene.h"

/// Builds dormant objects from the JSON of one file: first all objects and components, then their fields, so that a
/// reference may point anywhere in the file. The JSON must outlive the reader.
class ObjectReader {
public:
    static void ReadScene(const Json& json, Scene& scene);

    /// The root of a template, without its fields.
    SceneObject& BuildTemplate(const Json& json, std::string name, SceneObject& holder);
    void ReadFields();

private:
    struct PendingFields {
        Ref<Component> component;
        const Json* json;
    };

    void BuildAll(const Json& list, SceneObject& parent);
    void BuildCopies(const Json& json, SceneObject& parent);
    SceneObject& Build(const Json& json, SceneObject& parent, std::string name);
    void Change(SceneObject& object, const Json& json);
    void ChangeOne(SceneObject& object, const std::string& key, const Json& value);
    void ChangeComponent(SceneObject& object, std::string_view key, const Json& fields);
    static void HandDownFlags(SceneObject& object);

    EngineObject& FindLocal(SceneObject& from, std::string_view reference) const;

    SceneObject* _top = nullptr;
    std::map<std::string, Ref<SceneObject>, std::less<>> _ids;
    std::vector<PendingFields> _pending;
};
