#pragma once

#include <functional>
#include <string>
#include <vector>

/// Reads every file of the running engine's content, loads every scene, template and asset and, if they all load, holds
/// them to the rules of "main/check/Rules.h". Gives a line for each mistake. `installModules` builds the engine's
/// modules, which the settings must allow first; none is needed where they have been built already.
std::vector<std::string> CheckContent(const std::function<void()>& installModules = nullptr);
