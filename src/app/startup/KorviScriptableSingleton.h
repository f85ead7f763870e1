#pragma once

#include "app/startup/KorviScriptableObjectReference.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"

/// The base of a data asset that exists once.
template <class T>
class KorviScriptableSingleton : public DataAsset {
public:
    /// The resource named after the class, else the listed asset of that class, else an empty one. Never null.
    static T* _pInstance() {
        if (_instance) return _instance;
        _instance = &FindOrCreate();
        static_cast<KorviScriptableSingleton&>(*_instance).Initialise();
        return _instance;
    }

    static bool _pExists() { return _instance != nullptr; }

protected:
    virtual void Initialise() {}

private:
    static T& FindOrCreate() {
        if (T* resource = Resources::Load<T>(TypeOf<T>().name)) return *resource;
        if (T* listed = KorviScriptableObjectReference::GetScriptableObject<T>()) return *listed;
        Log::Warning(
            "KorviScriptableSingleton instance of type [{}] couldn't be found. Does it exist? Is it in a Resources "
            "folder, or has it been added to the KorviScriptableObjectReference?",
            TypeOf<T>().fullName);
        return Content::Create<T>();
    }

    static inline Ref<T> _instance;
};
