#pragma once

#include <string>
#include <vector>

/// What is read before, or beside, the scenes and assets: each gives a line for each mistake, naming its file.
namespace FileChecks {

/// The settings that the engine's modules are built from. Until these hold, nothing else can be loaded.
std::vector<std::string> CheckSettings();
/// Every JSON file parses, and every sound recipe can be built.
std::vector<std::string> CheckFiles();

}  // namespace FileChecks
