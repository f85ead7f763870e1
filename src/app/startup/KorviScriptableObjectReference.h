#pragma once

#include <optional>
#include <vector>

#include "app/startup/KorviMonoSingleton.h"
#include "engine/content/Asset.h"

/// Lists the designer data assets that code looks up by their class.
class KorviScriptableObjectReference : public KorviMonoSingleton<KorviScriptableObjectReference> {
public:
    static void Describe(TypeBuilder<KorviScriptableObjectReference>& type);

    /// Takes the list from the instance, so only the first call finds anything.
    static std::vector<Ref<DataAsset>> GetAllScriptableObjects();

    /// The first listed asset of this class, or null.
    template <class T>
    static T* GetScriptableObject() {
        if (!_scriptableObjectsArray) _scriptableObjectsArray = GetAllScriptableObjects();
        for (const Ref<DataAsset>& asset : *_scriptableObjectsArray) {
            if (T* typed = asset.As<T>()) return typed;
        }
        return nullptr;
    }

    std::vector<Ref<DataAsset>> _scriptableObjects;

private:
    void OnDestroy() override;

    static inline std::optional<std::vector<Ref<DataAsset>>> _scriptableObjectsArray;
};
