#pragma once

#include <vector>

#include "game/missions/Mission.h"

class Component;
class Scene;

/// What an objective sends the player to.
namespace Targets {

using Objective = Mission::MissionStepObjective;

/// The survivors, pickups, locations or spawners of the scene that count toward it.
std::vector<const Component*> Of(const Objective& objective, const Scene& scene);
/// How many of them it takes.
int Needed(const Objective& objective);
/// Whether rescues or resources that count toward the one count toward the other too.
bool AreShared(const Objective& one, const Objective& other);

/// The pickups of the scene that hold this resource.
std::vector<const Component*> Holding(eResourceType resource, const Scene& scene);

}  // namespace Targets
