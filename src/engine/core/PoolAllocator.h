#pragma once

#include <cstddef>

#include "engine/core/BlockPool.h"

/// A standard allocator over `BlockPool`, for `std::allocate_shared` and containers that come and go every frame.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= BlockPool::kAlignment);

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}

    T* allocate(size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { BlockPool::Give(block, count * sizeof(T)); }

    friend bool operator==(const PoolAllocator& /*a*/, const PoolAllocator& /*b*/) { return true; }
};
