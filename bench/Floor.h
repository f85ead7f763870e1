#pragma once

#include <vector>

#include "Census.h"
#include "Horde.h"

/// The CPU milliseconds of each of `frames` frames of the loaded scene's fight with no game in it: bare Bullet with the
/// scene's colliders, as many moving colliders and casts as the game's census counted, the ragdolls' bodies, and bare
/// DetourCrowd on the scene's mesh. A ragdoll falls every `framesBetweenKills`.
std::vector<double> MeasureFloor(HordeSize size, int framesBetweenKills, Vector3 target, int frames, Census& census);
