#pragma once

#include <cstdint>
#include <vector>

namespace Measuring {

double WallMilliseconds();
/// Of the calling thread, so that other work on the machine does not count.
double CpuMilliseconds();

/// The calls of `operator new` that the calling thread has made. The libraries' own `malloc` is not among them.
uint64_t Allocations();

double ResidentMegabytes();
double PeakResidentMegabytes();

double Mean(const std::vector<double>& samples);
double Percentile(std::vector<double> samples, double fraction);

}  // namespace Measuring
