#include "engine/core/BlockPool.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

constexpr size_t kSizes = BlockPool::kLargestBlock / BlockPool::kAlignment;
/// Memory is taken from the heap this much at a time, and at least a few blocks at once. The tweens of the heaviest
/// fight, of one size, need more than 32 KB at its peak, and a second chunk would be taken in its midst.
constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kFewestBlocksInChunk = 8;

struct FreeBlock {
    FreeBlock* next;
};

/// Trivially destructible, so that what is given back while other statics are destroyed at exit still finds it.
std::array<FreeBlock*, kSizes> freeBlocks{};

size_t SizeIndex(size_t bytes) { return (std::max<size_t>(bytes, 1) - 1) / BlockPool::kAlignment; }

void Refill(size_t index) {
    const size_t size = (index + 1) * BlockPool::kAlignment;
    const size_t count = std::max(kChunkBytes / size, kFewestBlocksInChunk);
    auto* chunk = static_cast<std::byte*>(::operator new(size* count));
    for (size_t i = count; i-- > 0;) freeBlocks[index] = new (chunk + i * size) FreeBlock{freeBlocks[index]};
}

}  // namespace

void* BlockPool::Take(size_t bytes) {
    if (bytes > kLargestBlock) return ::operator new(bytes);
    const size_t index = SizeIndex(bytes);
    if (!freeBlocks[index]) Refill(index);
    FreeBlock* block = freeBlocks[index];
    freeBlocks[index] = block->next;
    return block;
}

void BlockPool::Give(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kLargestBlock) return ::operator delete(block);
    const size_t index = SizeIndex(bytes);
    freeBlocks[index] = new (block) FreeBlock{freeBlocks[index]};
}
