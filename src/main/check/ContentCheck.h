#pragma once

#include <string>
#include <vector>

/// Loads every scene, template and asset of the running engine's content, and gives a line for each mistake.
std::vector<std::string> CheckContent();
