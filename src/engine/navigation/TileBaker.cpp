/*
 * Bakes the navigation mesh one square tile at a time. Solids become a Recast heightfield, which
 * is filtered, eroded by the agent's radius, marked with areas and obstacles, traced into polygons
 * and added to the Detour mesh. The constructor fixes the grid from the input's bounds, and baking
 * changes nothing in the baker, so a tile can be baked again with other obstacles. The mesh has to
 * be set up with MeshParams, or tile positions and limits will not match. A Recast step that fails
 * throws, and the owners made by Own free what was allocated.
 */
#include "engine/navigation/TileBaker.h"

#include <algorithm>
#include <memory>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Errors.h"
#include "engine/navigation/DetourVectors.h"
#include "engine/navigation/Voxels.h"

namespace {

constexpr float kCellHeight = 0.05f;
// With 32-bit references, Detour packs tile, polygon and salt into one number. 8192 tiles take 13
// bits and 512 polygons 9, which leaves just the 10 bits of salt that it demands, so raising
// either limit makes its init fail.
constexpr int kMaxPolygonsInTile = 512;
constexpr int kMaxTiles = 8192;
// These two are areas, not lengths: 8 cells of 0.2 by 0.2 are 0.32 square units, and 400 are 16.
constexpr int kMinRegionCells = 8;
constexpr int kMergeRegionCells = 400;
constexpr float kMaxOutlineErrorCells = 1.1f;
constexpr float kHeightSampleDistance = 1.2f;
constexpr float kMaxHeightError = 0.08f;

/// Recast keeps id 0 for "not walkable", so area n has id n + 1.
constexpr unsigned char kBlockedAreaId = 16;
// Area 0 has id 1 and area 14 has id 15. Area 15 would share its id with blocked ground.
unsigned char AreaId(int area) { return static_cast<unsigned char>(area + 1); }
static_assert(TileBaker::kBlockedFlag == 1 << (kBlockedAreaId - 1));

template <class T>
auto Own(T* object, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, free);
}

void Require(bool succeeded) {
    if (!succeeded) throw InvalidOperationError("A tile of the navigation mesh could not be baked");
}

int HeightCells(float height) { return Math::RoundToInt(height / kCellHeight); }

/// Heights round up to the grid. With its lines a hair above round numbers, ground at a round height stays there.
float GridFloor(float lowest) { return std::floor(lowest) - 1 + 0.001f; }

/// Recast lifts the vertices that it adds inside polygons by one cell.
void LowerToGround(rcPolyMeshDetail& detail) {
    for (int i = 0; i < detail.nverts; ++i) detail.verts[3 * i + 1] -= kCellHeight;
}

// The result points into both meshes, so they must outlive its use.
dtNavMeshCreateParams TileParams(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Recast took the border off these bounds when it built the contours, so they span the bare
    // tile.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    return params;
}

}  // namespace

// The initialisers read the moved-to _input, so it must stay the first member, and _radiusCells
// must stay ahead of _borderCells. A ground 20 wide needs 20 / 9.6, rounded up to 3 tiles; a flat
// or empty side still gets one.
TileBaker::TileBaker(BakeInput input)
    : _input(std::move(input)),
      _origin{_input.bounds.Min().x, GridFloor(_input.bounds.Min().y), _input.bounds.Min().z},
      _tilesX(std::max(1, Math::CeilToInt(_input.bounds.Size().x / kTileSize))),
      _tilesZ(std::max(1, Math::CeilToInt(_input.bounds.Size().z / kTileSize))),
      _radiusCells(Math::RoundToInt(_input.agentRadius / kCellSize)),
      _borderCells(_radiusCells + 3) {
    // Multiplied in 64 bits, as the product of two large counts could overflow an int before the
    // check.
    if (int64_t{_tilesX} * _tilesZ > kMaxTiles) throw ArgumentError("The ground is too large for a navigation mesh");
}

dtNavMeshParams TileBaker::MeshParams() const {
    return {{_origin.x, _origin.y, _origin.z}, kTileSize, kTileSize, _tilesX * _tilesZ, kMaxPolygonsInTile};
}

// A tile is rebuilt from nothing, so the obstacles must be all that stand there, not just the
// changed ones. A tile touched by several regions is baked once.
void TileBaker::Bake(dtNavMesh& mesh, std::span<const Bounds> regions, std::span<const ConvexShape> obstacles) const {
    for (int z = 0; z < _tilesZ; ++z) {
        for (int x = 0; x < _tilesX; ++x) {
            const Bounds tile = TileBounds(x, z);
            const auto touchesTile = [&](const Bounds& region) { return region.Intersects(tile); };
            if (std::ranges::any_of(regions, touchesTile)) BakeTile(mesh, x, z, obstacles);
        }
    }
}

// Includes the border, so a change just outside a tile bakes it too. With a radius of 0.4 the
// border is 2 + 3 cells, or 1 unit, and the side 9.6 + 2 = 11.6.
Bounds TileBaker::TileBounds(int x, int z) const {
    const float border = _borderCells * kCellSize;
    const float side = kTileSize + 2 * border;
    const Vector3 min = _origin + Vector3{x * kTileSize - border, 0, z * kTileSize - border};
    return Bounds::FromMinMax(min, {min.x + side, _input.bounds.Max().y + _input.agentHeight, min.z + side});
}

void TileBaker::BakeTile(dtNavMesh& mesh, int x, int z, std::span<const ConvexShape> obstacles) const {
    rcContext context(false);
    const Bounds tile = TileBounds(x, z);
    const int side = kTileCells + 2 * _borderCells;
    const int headroom = HeightCells(_input.agentHeight);
    const int climb = HeightCells(_input.stepHeight);
    const float minNormalY = std::cos(_input.slopeLimit * Math::kDegToRad);

    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, side, side, Floats(tile.Min()), Floats(tile.Max()), kCellSize,
                                kCellHeight));
    for (const BakeInput::Solid& solid : _input.solids) {
        if (!solid.bounds.Intersects(tile)) continue;
        // No normal reaches infinity, so an unwalkable solid still fills space but offers no
        // ground.
        Voxels::AddSolid(*field, solid.shape, solid.isWalkable ? minNormalY : Math::kInfinity, climb);
    }
    // This filter can make low ledges walkable again, so it runs before the one that drops ground
    // without headroom.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);

    const auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, headroom, climb, *field, *ground));
    // Erosion comes before marking, so it keeps clear of walls and edges but not of obstacles;
    // MarkAreas widens those itself.
    Require(rcErodeWalkableArea(&context, _radiusCells, *ground));
    MarkAreas(*ground, tile, obstacles);

    // The old tile goes even if no ground is left to replace it, and addTile would refuse a place
    // that is taken.
    mesh.removeTile(mesh.getTileRefAt(x, z, 0), nullptr, nullptr);
    if (ground->spanCount > 0) AddPolygons(mesh, x, z, *ground);
}

void TileBaker::MarkAreas(rcCompactHeightfield& ground, const Bounds& tile,
                          std::span<const ConvexShape> obstacles) const {
    // Later marks overwrite earlier ones: the default first, then the areas in their order, then
    // obstacles, so that blocked ground wins.
    std::replace(ground.areas, ground.areas + ground.spanCount, RC_WALKABLE_AREA, AreaId(_input.defaultArea));
    for (const BakeInput::Area& area : _input.areas) {
        if (area.volume.WorldBounds().Intersects(tile)) Voxels::Mark(ground, area.volume, 0, AreaId(area.area));
    }
    for (const ConvexShape& obstacle : obstacles) {
        // The agent's height as headroom also blocks ground beneath an obstacle that hangs too low
        // to pass under.
        Voxels::Mark(ground, Voxels::Widened(obstacle, _input.agentRadius), _input.agentHeight, kBlockedAreaId);
    }
}

void TileBaker::AddPolygons(dtNavMesh& mesh, int x, int z, rcCompactHeightfield& ground) const {
    rcContext context(false);
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildDistanceField(&context, ground));
    Require(rcBuildRegions(&context, ground, _borderCells, kMinRegionCells, kMergeRegionCells));
    Require(rcBuildContours(&context, ground, kMaxOutlineErrorCells, 0, *outlines));
    if (outlines->nconts == 0) return;
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    if (polygons->npolys == 0) return;
    Require(rcBuildPolyMeshDetail(&context, *polygons, ground, kHeightSampleDistance, kMaxHeightError, *detail));
    LowerToGround(*detail);
    // Area id 1 sets bit 0, and the blocked id 16 sets 0x8000.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = 1 << (polygons->areas[i] - 1);

    dtNavMeshCreateParams params = TileParams(*polygons, *detail);
    params.tileX = x;
    params.tileY = z;
    params.walkableHeight = _input.agentHeight;
    params.walkableRadius = _input.agentRadius;
    params.walkableClimb = _input.stepHeight;
    unsigned char* data = nullptr;
    int size = 0;
    Require(polygons->npolys <= kMaxPolygonsInTile && dtCreateNavMeshData(&params, &data, &size));
    // With this flag the mesh owns the data and frees it when the tile is removed.
    Require(dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)));
}
