#pragma once

#include <map>
#include <string>
#include <vector>

/// Counts instructions with callgrind. The program runs itself under it, and collects only what it is told to, so
/// that a loaded machine gives the same figures as an idle one.
namespace Callgrind {

/// Whether this process runs under callgrind to be counted.
bool IsCounting();

/// From here to `Stop`, instructions are simulated, which is slow; outside, the program runs many times faster.
void Start();
void Stop();

/// Adds what runs until the matching `Pause` to the count in progress. Does nothing when not counting.
void Resume();
void Pause();

/// Ends the count in progress under this name.
void Close(const char* name);

/// Runs this program under callgrind with `arguments`, and returns the instructions of each closed count.
std::map<std::string, double> CountApart(const std::vector<std::string>& arguments);

}  // namespace Callgrind
