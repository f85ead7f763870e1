#pragma once

#include <vector>

#include "Horde.h"

/// The CPU milliseconds of each of `frames` frames of the loaded scene's fight with no game in it: bare Bullet with the
/// scene's colliders, a capsule for each walker and the ragdolls' bodies, and bare DetourCrowd on the scene's mesh.
std::vector<double> MeasureFloor(HordeSize size, Vector3 target, int frames);
