#pragma once

class Engine;

/// After the input and the renderer.
void InstallUi(Engine& engine);
