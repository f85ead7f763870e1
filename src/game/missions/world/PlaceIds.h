#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

/// The names by which saves know placed objects. They are made of truncated coordinates, so near neighbours share one.
namespace PlaceIds {

/// The entry in the mission's list of completed interactables: (12.9, 0.2, -3.7) gives "120-3".
std::string InteractableId(Vector3 position);

/// The whole metre that a position lies in: "12_0_-3".
std::string Cell(Vector3 position);

/// The prefix, the active scene's name and the cell: "DOOR_Yard_12_0_-3".
std::string SaveKey(std::string_view prefix, Vector3 position);

}  // namespace PlaceIds
