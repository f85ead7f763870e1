#pragma once

/// Lets content name every component and data asset of the game.
void RegisterGameTypes();
