#pragma once

#include <span>

#include <DetourNavMesh.h>

#include "engine/navigation/BakeInput.h"

struct rcCompactHeightfield;

/// Turns shapes into the square tiles of a Detour mesh. A polygon's flags are the bit of its area, or `kBlockedFlag`.
class TileBaker {
public:
    static constexpr float kCellSize = 0.2f;
    static constexpr int kTileCells = 48;
    static constexpr float kTileSize = kTileCells * kCellSize;
    static constexpr unsigned short kBlockedFlag = 0x8000;

    explicit TileBaker(BakeInput input);

    const BakeInput& Input() const { return _input; }
    dtNavMeshParams MeshParams() const;

    /// Replaces every tile that something within the regions has a say in.
    void Bake(dtNavMesh& mesh, std::span<const Bounds> regions, std::span<const ConvexShape> obstacles) const;

private:
    void BakeTile(dtNavMesh& mesh, int x, int z, std::span<const ConvexShape> obstacles) const;
    Bounds TileBounds(int x, int z) const;
    void MarkAreas(rcCompactHeightfield& ground, const Bounds& tile, std::span<const ConvexShape> obstacles) const;
    void AddPolygons(dtNavMesh& mesh, int x, int z, rcCompactHeightfield& ground) const;

    BakeInput _input;
    Vector3 _origin;
    int _tilesX;
    int _tilesZ;
    int _radiusCells;
    int _borderCells;
};
