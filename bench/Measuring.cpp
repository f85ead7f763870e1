/*
 * Reads clocks, the process's memory status and a count of allocations, and boils lists of samples
 * down to one figure. The readings are running totals or momentary values, so a caller measures a
 * stretch by subtracting two of them. The global `operator new` is replaced here, which makes the
 * count hold for the whole program.
 */
#include "Measuring.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <numeric>
#include <string>

namespace {

thread_local uint64_t tAllocations = 0;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double StatusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    // Stays 0 when no word matches. The name has to carry its colon, as in `VmRSS:`, and a line of
    // 2048 kB gives 2.
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == name) status >> kilobytes;
    }
    return kilobytes / 1024;
}

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++tAllocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace Measuring {

double WallMilliseconds() { return Milliseconds(CLOCK_MONOTONIC); }
double CpuMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
uint64_t Allocations() { return tAllocations; }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // The index is rounded down: 1800 samples at 0.99 give 1781.01, so element 1781 of the sorted
    // copy. Needs at least one sample and a fraction from 0 to 1.
    return samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

}  // namespace Measuring
