#include "support/HeapAllocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t tAllocations = 0;

}  // namespace

// The address sanitizer lends and takes back the memory of every form of new and delete, and its leak check runs code
// where a thread's own storage cannot be reached; there the count stays 0, and only the other builds count.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++tAllocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

uint64_t HeapAllocations() { return tAllocations; }
