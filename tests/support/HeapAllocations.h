#pragma once

#include <cstdint>

/// The calls of `operator new` that the calling thread has made in this test program; always 0 under the address
/// sanitizer, which keeps new and delete to itself.
uint64_t HeapAllocations();
