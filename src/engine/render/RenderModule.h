#pragma once

class Engine;

/// Draws when a `Window` was added to the engine before, and does everything else either way.
void InstallRender(Engine& engine);
