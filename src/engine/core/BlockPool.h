#pragma once

#include <cstddef>

/// Lends memory in blocks of a few fixed sizes and keeps each block that comes back for the next request of its size,
/// so that what comes and goes every frame (tweens, routines) makes no heap allocation once as many of a size have
/// lived at one time. The blocks are kept for the life of the process. Main thread only.
namespace BlockPool {

/// Larger requests go to the heap.
constexpr size_t kLargestBlock = 2048;
/// Every block is aligned to this.
constexpr size_t kAlignment = 16;

void* Take(size_t bytes);
/// `bytes` is what was asked of `Take`.
void Give(void* block, size_t bytes) noexcept;

}  // namespace BlockPool
