#pragma once

/// Lets content name the game's balance data, the player session and game events.
void RegisterDataTypes();
