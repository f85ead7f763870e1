#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Ref.h"

/// Reads as null once its target is gone, and never keeps it alive. The target is shared by its owners...
template <class T>
class NullableWeakRef {
public:
    std::shared_ptr<T> _pTarget() const { return _ref.lock(); }
    void _pTarget(const std::shared_ptr<T>& value) { _ref = value; }

private:
    std::weak_ptr<T> _ref;
};

/// ...or belongs to the engine.
template <std::derived_from<EngineObject> T>
class NullableWeakRef<T> {
public:
    T* _pTarget() const { return _ref; }
    void _pTarget(T* value) { _ref = value; }

private:
    Ref<T> _ref;
};
