#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

/// The components of one class that a module steps each frame. They enter in `OnEnable` and leave in `OnDisable`.
template <class T>
class RunningComponents {
public:
    static void Add(T* component) {
        if (_sList.capacity() == 0) _sList.reserve(kFirstRoom);
        _sList.emplace_back(component);
    }

    static void Remove(const T* component) {
        for (Ref<T>& entry : _sList) {
            if (entry.Handle() == component->Handle()) entry = nullptr;
        }
    }

    /// A step may add and remove components; those added wait for the next call.
    static void StepAll() {
        for (size_t i = 0, count = _sList.size(); i < count; ++i) {
            if (T* component = _sList[i]) Log::Guard(component, [component] { component->Step(); });
        }
        std::erase_if(_sList, [](const Ref<T>& entry) { return !entry; });
    }

private:
    /// Made at the first entry, so that a fight that runs more of them than ever does not grow the list in its midst:
    /// the heaviest runs more than 64 at once.
    static constexpr size_t kFirstRoom = 512;

    static inline std::vector<Ref<T>> _sList;
};
