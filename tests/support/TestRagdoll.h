#pragma once

#include <string>

#include "engine/math/Vector3.h"

class SceneObject;

/// The JSON of a rig's hips with eight bones below, all kinematic. Its feet are at its parent's origin.
std::string RagdollHipsJson();

/// Hands the bones under `rig` to the simulation, and pushes the hips.
void DropRagdoll(SceneObject& rig, Vector3 impulse);
