#pragma once

#include "engine/physics/ConvexShape.h"

struct rcCompactHeightfield;
struct rcHeightfield;

/// Writes shapes into Recast's grids column by column, each as the box that holds it. Recast's own triangle
/// rasteriser would leave them hollow, with walkable ground inside.
namespace Voxels {

/// The top is walkable where its normal's Y is at least `minNormalY`.
void AddSolid(rcHeightfield& field, const ConvexShape& shape, float minNormalY, int climbCells);

/// Gives an area id to the walkable ground in a shape, and to that up to `headroom` below it.
void Mark(rcCompactHeightfield& ground, const ConvexShape& shape, float headroom, unsigned char areaId);

/// The shape grown by `distance` on the level.
ConvexShape Widened(ConvexShape shape, float distance);

}  // namespace Voxels
