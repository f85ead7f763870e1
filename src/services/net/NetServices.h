#pragma once

class Engine;

void RegisterNetTypes();

/// Gives the app layer its network time, and its scene bundles through the download queue.
void ProvideNetServices(Engine& engine);
