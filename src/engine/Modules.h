#pragma once

class Engine;

/// Adds every module to a new engine. Devices are provided before this call.
void InstallModules(Engine& engine);
