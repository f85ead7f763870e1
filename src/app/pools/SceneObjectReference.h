#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// Lets code find its object, or a component there, by name. The first reference created under a name keeps it.
class SceneObjectReference : public Component {
public:
    static constexpr char LOG_TAG[] = "[SceneObjectReference] ";

    static void Describe(TypeBuilder<SceneObjectReference>& type);

    static SceneObject* FindGameObject(std::string_view name);

    /// The component that the reference names if that is a `T`, and otherwise its object's first.
    template <class T>
    static T* FindComponent(std::string_view name) {
        const SceneObjectReference* reference = Find(name);
        if (!reference) return nullptr;
        T* named = reference->_component.template As<T>();
        return named ? named : reference->Object().GetComponent<T>();
    }

    static bool DoesReferenceMatchType(const SceneObjectReference& ref, const TypeInfo& type);
    static bool DoesReferenceExactlyMatchType(const SceneObjectReference& ref, const TypeInfo& type) {
        return ref._type == &type;
    }
    static void RegisterReference(SceneObjectReference& ref);
    static void UnregisterReference(const SceneObjectReference& ref);

    const std::string& _pName() const { return _nameOverride.empty() ? Name() : _nameOverride; }
    void SetType() { _type = &Target().Type(); }
    void Initialize() { SetType(); }

private:
    static SceneObjectReference* Find(std::string_view name);
    EngineObject& Target() const;

    void OnCreate() override;
    void OnDestroy() override { UnregisterReference(*this); }

    static inline std::map<std::string, Ref<SceneObjectReference>, std::less<>> _sReferencesDict;

    std::string _nameOverride;
    Ref<Component> _component;
    const TypeInfo* _type = nullptr;
};
