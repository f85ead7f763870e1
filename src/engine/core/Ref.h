#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/EngineObject.h"

[[noreturn]] void ThrowNullReference();

/// A reference to an engine object, or to an interface that one implements, that reads as null once its target is
/// destroyed. It converts to and from a raw pointer, so functions take and return `T*` and fields hold `Ref<T>`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target)
        : _target(target), _handle(target ? HandleOf(*target) : ObjectHandle{}) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _handle(other.Handle()) {}

    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!_handle.IsAlive()) ThrowNullReference();
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The target as another class or interface, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same after the target's destruction, which makes it the key to use in maps.
    ObjectHandle Handle() const { return _handle; }

    /// True when the reference was set and its target has gone since.
    bool IsStale() const { return _handle.generation != 0 && !_handle.IsAlive(); }

private:
    template <class U>
    static ObjectHandle HandleOf(const U& target) {
        if constexpr (std::is_base_of_v<EngineObject, U>) {
            return target.Handle();
        } else {
            return dynamic_cast<const EngineObject&>(target).Handle();
        }
    }

    T* _target = nullptr;
    ObjectHandle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

template <>
struct std::hash<ObjectHandle> {
    size_t operator()(ObjectHandle handle) const { return size_t{handle.generation} << 32 | handle.slot; }
};
