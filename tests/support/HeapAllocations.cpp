#include "support/HeapAllocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t tAllocations = 0;

}  // namespace

void* operator new(size_t size) {
    ++tAllocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

uint64_t HeapAllocations() { return tAllocations; }
