#pragma once

// The one place that wires the layers together. Each call needs a running engine with its modules installed.

/// Makes every class that content may name known to the engine.
void RegisterAllTypes();

/// Registers the types, connects the layers and starts the services that come before any scene.
void BootLayers();

/// Loads the Boot scene, which leads on from there.
void LoadFirstScene();
