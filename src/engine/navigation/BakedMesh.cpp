/*
 * Builds the Detour mesh of a scene and answers path questions over it. The constructor fills the
 * mesh without obstacles, from the cache or a bake, and Carve later bakes regions again with them.
 * A path query snaps both ends to the mesh with Nearest, gets a chain of polygons from FindRoute
 * and turns it into points with Corners. FindRoute and Corners return views of two member buffers,
 * so a result has to be used or copied before the next call, and two threads must not search at
 * once.
 */
#include "engine/navigation/BakedMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/navigation/DetourVectors.h"

namespace {

// A search that runs out of nodes ends with a partial path toward the goal.
constexpr int kMaxSearchNodes = 8192;

}  // namespace

BakedMesh::BakedMesh(BakeInput input, BakeCache* cache) : _baker(std::move(input)) {
    const dtNavMeshParams params = _baker.MeshParams();
    if (dtStatusFailed(_mesh.init(&params)) || dtStatusFailed(_query.init(&_mesh, kMaxSearchNodes))) {
        throw InvalidOperationError("The navigation mesh could not be made");
    }
    _isRestored = cache && cache->Restore(_baker.Input(), _mesh);
    if (_isRestored) return;
    // The whole bounds serve as the one region, and the list of obstacles is empty, so what Keep
    // stores next is bare ground that any later set of obstacles can be carved into.
    _baker.Bake(_mesh, {&_baker.Input().bounds, 1}, {});
    if (cache) cache->Keep(_baker.Input(), _mesh);
}

dtQueryFilter BakedMesh::Filter(int areaMask) {
    dtQueryFilter filter;
    // Detour lets a polygon pass when it shares at least one included flag. Clearing the blocked
    // bit keeps it out even when the mask has all bits set.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & ~TileBaker::kBlockedFlag));
    return filter;
}

void BakedMesh::Carve(std::span<const Bounds> regions, std::span<const ConvexShape> obstacles) {
    _baker.Bake(_mesh, regions, obstacles);
    // Paths found earlier may now be wrong, and holders of them can tell by comparing this number.
    ++_version;
}

std::optional<BakedMesh::Spot> BakedMesh::Nearest(Vector3 position, float maxDistance,
                                                  const dtQueryFilter& filter) const {
    const Bounds& bounds = _baker.Input().bounds;
    const Vector3 side = bounds.ClosestPoint(position);
    const Vector3 gap = position - side;
    // In double, which holds the square of any float.
    const double outside = std::hypot(double{gap.x}, double{gap.y}, double{gap.z});
    // NaN compares false with everything and would slip past the second test, so the finite test
    // has to be there.
    if (!std::isfinite(outside) || outside > maxDistance) return std::nullopt;
    // A search from far out, as a spoilt save can ask for, would visit every tile on its way in. It starts from the
    // mesh's nearest side instead, which from that far makes no difference.
    const bool isFarOut = outside > bounds.extents.Length();
    const Vector3 from = isFarOut ? side : position;
    // A reach this long covers the whole bounds, so it ends the loop even when maxDistance is
    // infinite.
    const float pastEverything = Vector3::Distance(from, bounds.center) + bounds.extents.Length() + kSnapDistance;
    if (!std::isfinite(pastEverything)) return std::nullopt;
    // From far out, the way to the side is already spent: a maxDistance of 100 with the position
    // 60 outside leaves 40.
    const float limit = std::min(isFarOut ? static_cast<float>(maxDistance - outside) : maxDistance, pastEverything);
    // Starts small because a small box visits few tiles. With a limit of 20 the reaches are 2, 8
    // and 20.
    for (float reach = std::min(kSnapDistance, limit);; reach = std::min(reach * 4, limit)) {
        Spot spot;
        _query.findNearestPoly(Floats(from), Floats(Vector3::One() * reach), &filter, &spot.polygon,
                               Floats(spot.point));
        // The box extends farther at its corners than along its axes, so a point found there may
        // not be the nearest. It counts only once it lies within reach.
        if (spot.polygon && Vector3::Distance(spot.point, from) <= reach) return spot;
        // Negated so that a NaN limit ends the loop as well.
        if (!(reach < limit)) return std::nullopt;
    }
}

/// The search measures between the middles of edges, and so bends on open ground where there is no need.
std::optional<BakedMesh::Route> BakedMesh::StraightRoute(const Spot& from, const Spot& to,
                                                         const dtQueryFilter& filter) {
    dtRaycastHit hit{};
    hit.path = _polygons.data();
    hit.maxPath = static_cast<int>(_polygons.size());
    _query.raycast(from.polygon, Floats(from.point), Floats(to.point), &filter, 0, &hit);
    // The ray ignores height and may end above or below the goal, or stop at a wall. Only the
    // goal's own polygon at the end shows that it got there.
    if (hit.pathCount == 0 || _polygons[hit.pathCount - 1] != to.polygon) return std::nullopt;
    return Route{std::span(_polygons).first(hit.pathCount), to.point, true};
}

BakedMesh::Route BakedMesh::FindRoute(const Spot& from, const Spot& to, const dtQueryFilter& filter) {
    if (const auto straight = StraightRoute(from, to, filter)) return *straight;
    int count = 0;
    _query.findPath(from.polygon, to.polygon, Floats(from.point), Floats(to.point), &filter, _polygons.data(), &count,
                    static_cast<int>(_polygons.size()));
    // Keeps the route from being empty, so that back() is valid here and in the callers.
    if (count == 0) _polygons[count++] = from.polygon;
    // When the goal cannot be reached, findPath leads to the polygon nearest to it, so the last
    // polygon tells whether the route is complete. An incomplete one ends at the point of that
    // polygon closest to the goal.
    Route route{std::span(_polygons).first(count), to.point, _polygons[count - 1] == to.polygon};
    if (!route.isComplete)
        _query.closestPointOnPoly(route.polygons.back(), Floats(to.point), Floats(route.end), nullptr);
    return route;
}

std::span<const Vector3> BakedMesh::Corners(Vector3 from, Vector3 to, std::span<const dtPolyRef> polygons) {
    int count = 0;
    _query.findStraightPath(Floats(from), Floats(to), polygons.data(), static_cast<int>(polygons.size()),
                            Floats(_corners.front()), nullptr, nullptr, &count, static_cast<int>(_corners.size()));
    return std::span(_corners).first(count);
}

bool BakedMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
    const dtQueryFilter filter = Filter(areaMask);
    const auto start = Nearest(from, kSnapDistance, filter);
    const auto goal = Nearest(to, kSnapDistance, filter);
    if (!start || !goal) return false;

    const Route route = FindRoute(*start, *goal, filter);
    // Corners writes to another buffer than FindRoute, so the route's polygons stay valid here.
    const auto corners = Corners(start->point, route.end, route.polygons);
    path.corners.assign(corners.begin(), corners.end());
    // A start and an end at the same point come back as one corner; the path still gets two.
    if (path.corners.size() == 1) path.corners.push_back(route.end);

    // The mesh keeps an agent's radius from walls, and a goal may lie in that strip.
    const float strip = _baker.Input().agentRadius + TileBaker::kCellSize;
    // With the default radius of 0.4, a goal 0.4 off the end of a complete route still counts as
    // Complete.
    path.status =
        route.isComplete && LevelDistance(route.end, to) <= strip ? PathStatus::Complete : PathStatus::Partial;
    return true;
}

bool BakedMesh::IsReachableIgnoringObstacles(Vector3 from, Vector3 to, int areaMask, float reach) {
    dtQueryFilter filter;
    // Adding the blocked flag lets the search cross ground that Filter keeps out.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask | TileBaker::kBlockedFlag));
    const auto start = Nearest(from, kSnapDistance, filter);
    // Getting within reach is enough, so the goal may lie that much farther from the mesh.
    const auto goal = Nearest(to, kSnapDistance + reach, filter);
    if (!start || !goal) return false;
    const Vector3 end = FindRoute(*start, *goal, filter).end;
    // Height has its own limit, so that another floor does not count. With a reach of 3, an end
    // 2.5 away passes when it is 1 higher and fails when it is 3 higher.
    return LevelDistance(end, to) <= reach && std::abs(end.y - to.y) <= kSnapDistance;
}
