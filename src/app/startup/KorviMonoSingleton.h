#pragma once

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

/// The base of a component that exists once. By default the first one lives for the whole run, a later one is
/// destroyed with its object, and once the first is gone there is never another.
/// A subclass that overrides `OnCreate` or `OnDestroy` calls the one here.
template <class T>
class KorviMonoSingleton : public Component {
public:
    static void Describe(TypeBuilder<KorviMonoSingleton>& type) {
        type.Field("_dontDestroyOnLoad", &KorviMonoSingleton::_dontDestroyOnLoad)
            .Field("_isAutoInitialise", &KorviMonoSingleton::_isAutoInitialise)
            .Field("_allowBeingDestroyed", &KorviMonoSingleton::_allowBeingDestroyed);
    }

    /// Finds the instance in the scenes, or makes it from the resource named after the class, or on a new object.
    /// Null after the final destruction.
    static T* _pInstance() {
        if (!_instance && !_hasBeenFinalDestroyed) Obtain();
        return _instance;
    }

    /// These two never make an instance.
    static bool _pExists() { return _instance != nullptr; }
    static bool _pIsInitialised() { return _pExists() && Current()._hasBeenInitialised; }

protected:
    void Initialise() {
        OnInitialise();
        _hasBeenInitialised = true;
    }

    virtual void OnInitialise() {}
    /// Asked of the instance when another is created. True lets the newcomer live on, though not as the instance.
    virtual bool OnResolveSingletonConflict(T& /*newInstance*/) { return false; }

    void OnCreate() override {
        if (_dontDestroyOnLoad) Object().KeepAcrossLoads();
        if (_hasBeenFinalDestroyed || _instance == Self()) return;
        if (_instance) {
            if (!Current().OnResolveSingletonConflict(*Self())) Destroy(&Object());
            return;
        }
        _instance = Self();
        if (_isAutoInitialise && !_hasBeenInitialised) Initialise();
    }

    void OnDestroy() override {
        if (_instance != Self()) return;
        _instance = nullptr;
        _hasBeenFinalDestroyed = !_allowBeingDestroyed;
    }

    bool _dontDestroyOnLoad = true;
    bool _isAutoInitialise = true;
    bool _allowBeingDestroyed = false;

private:
    static KorviMonoSingleton& Current() { return *_instance; }
    T* Self() { return static_cast<T*>(this); }

    static void Obtain() {
        _instance = &FindOrCreate();
        if (!_instance || Current()._hasBeenInitialised) return;
        if (Current()._isAutoInitialise) return Current().Initialise();
        Log::Error("{} was not initialised before it's instance was accessed!", TypeOf<T>().fullName);
    }

    static T& FindOrCreate() {
        if (T* found = Scenes::FindComponent<T>()) return *found;
        if (T* resource = Resources::Load<T>(TypeOf<T>().name)) return Instantiate(*resource);
        return SceneObject::Create(TypeOf<T>().fullName).template AddComponent<T>();
    }

    static inline Ref<T> _instance;
    static inline bool _hasBeenFinalDestroyed = false;
    bool _hasBeenInitialised = false;
};
