#pragma once

#include <cstdint>

/// The calls of `operator new` that the calling thread has made in this test program.
uint64_t HeapAllocations();
