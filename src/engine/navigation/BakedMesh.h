#pragma once

#include <array>
#include <optional>
#include <span>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/BakeCache.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/TileBaker.h"

/// One scene's walkable ground, and the searches over it.
class BakedMesh {
public:
    /// The longest corridor that a crowd member can hold, plus one.
    static constexpr int kMaxPolygons = 256;
    /// How far from the mesh a path may start or end, and an agent be put on it.
    static constexpr float kSnapDistance = 2;

    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    /// Holds until the next search.
    struct Route {
        std::span<const dtPolyRef> polygons;
        Vector3 end;
        bool isComplete = false;
    };

    /// Takes the tiles from the cache where it holds this input, and otherwise bakes them and leaves them there.
    explicit BakedMesh(BakeInput input, BakeCache* cache = nullptr);

    static dtQueryFilter Filter(int areaMask);

    /// Bakes the tiles around the regions again, with these obstacles as the only ones there are.
    void Carve(std::span<const Bounds> regions, std::span<const ConvexShape> obstacles);
    /// Whether the tiles came from the cache rather than from a bake.
    bool IsRestored() const { return _isRestored; }
    /// Rises with every carve, which may open a way or shut one.
    int Version() const { return _version; }

    std::optional<Spot> Nearest(Vector3 position, float maxDistance, const dtQueryFilter& filter) const;
    Route FindRoute(const Spot& from, const Spot& to, const dtQueryFilter& filter);
    /// Holds until the next call.
    std::span<const Vector3> Corners(Vector3 from, Vector3 to, std::span<const dtPolyRef> polygons);

    bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
    bool IsReachableIgnoringObstacles(Vector3 from, Vector3 to, int areaMask, float reach);

    dtNavMesh& Mesh() { return _mesh; }
    dtNavMeshQuery& Query() { return _query; }

private:
    std::optional<Route> StraightRoute(const Spot& from, const Spot& to, const dtQueryFilter& filter);

    TileBaker _baker;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    int _version = 0;
    bool _isRestored = false;
    std::array<dtPolyRef, kMaxPolygons - 1> _polygons;
    std::array<Vector3, kMaxPolygons> _corners;
};
