#pragma once

/// Lets content name the game's screens, layers, overlays and slots.
void RegisterGameUiTypes();
