#pragma once

class Engine;

/// Reads the window, when one was added to the engine before.
void InstallInput(Engine& engine);
