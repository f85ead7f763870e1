#pragma once

#include <optional>

#include "engine/navigation/NavMeshPath.h"

/// Queries on the mesh of the scene's `NavMeshSurface`. They work from any creation hook on, and find nothing in a
/// scene without one. An area mask has bit n set for area n.
namespace NavMesh {

inline constexpr int kAllAreas = -1;
inline constexpr int kAreaCount = 15;

/// `maxDistance` may be infinite.
std::optional<Vector3> NearestPoint(Vector3 position, float maxDistance, int areaMask = kAllAreas);

/// False when either end is far from the mesh. True for a partial path too, which is what an end behind a shut door or
/// inside a wall gives.
bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);

/// Whether one could walk to within `reach` of `to`, measured on the level, if no obstacle (door, pushable) blocked.
bool IsReachableIgnoringObstacles(Vector3 from, Vector3 to, int areaMask = kAllAreas, float reach = 1);

/// How many meshes have been baked whole. One that the same ground baked before is not baked again, and not counted.
int WholeBakes();

}  // namespace NavMesh
