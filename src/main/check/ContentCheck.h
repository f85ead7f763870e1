#pragma once

#include <string>
#include <vector>

/// Loads every scene, template and asset of the running engine's content and, if they all load, holds them to the rules
/// of "main/check/Rules.h". Gives a line for each mistake.
std::vector<std::string> CheckContent();
