/*
 * Finds the ground reachable from a point by flooding polygon links on a mesh baked for this
 * survey alone. Explore carves the obstacles, snaps the start to the mesh and stores the polygons
 * found. Touches and Reaches answer from that store, so both are false before the first Explore
 * and when its start was far from the mesh.
 */
#include "engine/navigation/NavMeshSurvey.h"

#include <algorithm>
#include <set>

#include "engine/navigation/BakedMesh.h"
#include "engine/navigation/DetourVectors.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"

namespace {

// Rounds bring the two points closer together, so stopping early can leave the gap a little too
// long, but not too short.
constexpr int kApproachRounds = 4;

/// At the height of the shape's centre. A capsule counts as its box.
Vector3 ClosestPointOf(const ConvexShape& shape, Vector3 point) {
    const Vector3 offset{point.x - shape.center.x, 0, point.z - shape.center.z};
    if (shape.kind == ConvexShape::Kind::Sphere) {
        // With a radius of 0.5, a point 2 away gives one on the rim, and a point 0.2 away stays
        // where it is.
        return shape.center + offset.Normalized() * std::min(offset.Length(), shape.halfSize.x);
    }
    return shape.center + shape.rotation * Bounds{{}, shape.halfSize}.ClosestPoint(shape.rotation.Inverse() * offset);
}

/// Both are convex, so going to and fro between them closes in on their nearest points.
float Gap(const dtNavMeshQuery& query, dtPolyRef polygon, const ConvexShape& shape) {
    Vector3 onShape = shape.center;
    Vector3 onGround;
    for (int round = 0; round < kApproachRounds; ++round) {
        query.closestPointOnPolyBoundary(polygon, Floats(onShape), Floats(onGround));
        onShape = ClosestPointOf(shape, onGround);
    }
    return LevelDistance(onShape, onGround);
}

std::set<dtPolyRef> Flood(const dtNavMesh& mesh, dtPolyRef start, const dtQueryFilter& filter) {
    std::set<dtPolyRef> found;
    for (std::vector open{start}; !open.empty();) {
        const dtPolyRef next = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
        // A polygon can be pushed once for each neighbour; the failed insert drops the repeats and
        // so ends the loop.
        if ((polygon->flags & filter.getIncludeFlags()) == 0 || !found.insert(next).second) continue;
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
    return found;
}

}  // namespace

NavMeshSurvey::NavMeshSurvey(const NavMeshSurface& surface) {
    BakeInput input = surface.CollectInput();
    // Has to be read before the input is moved away.
    _agentRadius = input.agentRadius;
    _mesh = std::make_unique<BakedMesh>(std::move(input));
}

// Defined here because the header only declares BakedMesh, and unique_ptr needs the whole type to
// delete it.
NavMeshSurvey::~NavMeshSurvey() = default;

void NavMeshSurvey::Explore(Vector3 from, int areaMask, std::span<const ConvexShape> obstacles) {
    Block(obstacles);
    _explored.clear();
    const dtQueryFilter filter = BakedMesh::Filter(areaMask);
    const auto start = _mesh->Nearest(from, BakedMesh::kSnapDistance, filter);
    if (!start) return;
    const std::set<dtPolyRef> found = Flood(_mesh->Mesh(), start->polygon, filter);
    // The set hands its polygons over in order, which the binary search in Reaches relies on.
    _explored.assign(found.begin(), found.end());
}

void NavMeshSurvey::Block(std::span<const ConvexShape> obstacles) {
    // The regions of the last obstacles are carved again along with the new ones, so that ground
    // which only the old ones blocked opens up.
    std::vector<Bounds> changed = std::exchange(_blocked, {});
    for (const ConvexShape& obstacle : obstacles) changed.push_back(_blocked.emplace_back(obstacle.WorldBounds()));
    if (!changed.empty()) _mesh->Carve(changed, obstacles);
}

bool NavMeshSurvey::Touches(const ConvexShape& shape) const {
    return std::ranges::any_of(_explored, [&](uint64_t polygon) {
        return Gap(_mesh->Query(), static_cast<dtPolyRef>(polygon), shape) <= _agentRadius;
    });
}

bool NavMeshSurvey::Reaches(Vector3 point) const {
    // Snaps with all areas, so a point on ground outside the explored mask is not moved on to
    // explored ground nearby.
    const auto spot = _mesh->Nearest(point, BakedMesh::kSnapDistance, BakedMesh::Filter(NavMesh::kAllAreas));
    return spot && std::ranges::binary_search(_explored, spot->polygon);
}
