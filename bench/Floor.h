#pragma once

#include <vector>

#include "Census.h"
#include "Horde.h"

/// The CPU milliseconds of each of the game's measured frames played with no game in it: bare Bullet with the scene's
/// colliders, as many moving colliders and casts as the game's census counted, and bare DetourCrowd on the scene's
/// mesh. A ragdoll falls where a zombie of the game fell, and each frame has as many bodies awake as the game's had.
std::vector<double> MeasureFloor(HordeSize size, Vector3 target, const std::vector<GameFrame>& game, Census& census);
