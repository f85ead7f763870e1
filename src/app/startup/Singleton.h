#pragma once

#include <type_traits>

#include "engine/core/Ref.h"

/// How a service is held without being owned: an engine object by a `Ref`, anything else by its address.
template <class T>
using ServiceRef = std::conditional_t<std::is_base_of_v<EngineObject, T>, Ref<T>, T*>;

namespace KorviEngine {

/// Holds one reference, and refuses to have it overwritten.
template <class T>
class Singleton {
public:
    T* _pInstance() const { return _instance; }
    /// Null clears the reference.
    void _pInstance(T* value) { value ? Set(value) : Unset(_pInstance()); }
    bool _pExists() const { return _instance != nullptr; }

    bool Set(T* inst) { return Set(_instance, inst); }
    bool Unset(T* inst) { return Unset(_instance, inst); }

    /// The same rules for any variable.
    static bool Set(auto& instanceRef, T* inst) {
        if (!inst || instanceRef) return false;
        instanceRef = inst;
        return true;
    }

    static bool Unset(auto& instanceRef, T* inst) {
        if (!inst || instanceRef != inst) return false;
        instanceRef = nullptr;
        return true;
    }

private:
    ServiceRef<T> _instance = nullptr;
};

}  // namespace KorviEngine
