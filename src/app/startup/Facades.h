#pragma once

#include "app/startup/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/Types.h"

/// A service locator with one slot for each class.
template <class T>
class Facades {
public:
    Facades() = delete;

    /// Null clears the slot.
    static void Register(T* instance) {
        if (instance && _instance)
            Log::Warning("Overwritten pre-existing singleton reference for {}", TypeOf<T>().fullName);
        _instance = instance;
    }

    /// Null when nothing is registered, or when the engine object that was has been destroyed.
    static T* Instance() { return _instance; }

private:
    static inline ServiceRef<T> _instance = nullptr;
};
