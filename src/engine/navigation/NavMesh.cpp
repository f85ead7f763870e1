/*
 * Forwards queries to the mesh that NavigationWorld holds at the time of the call. Asking for it
 * can bake a surface that is not open yet and carves obstacle changes, so even a plain query may
 * be costly. Without a mesh the answers are empty or false.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavigationWorld.h"

std::optional<Vector3> NavMesh::NearestPoint(Vector3 position, float maxDistance, int areaMask) {
    const BakedMesh* mesh = Engine::Get<NavigationWorld>().Mesh();
    const auto spot = mesh ? mesh->Nearest(position, maxDistance, BakedMesh::Filter(areaMask)) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
    // Reset before anything can fail, so that a reused path does not keep the corners of its last
    // search.
    path.status = PathStatus::Invalid;
    path.corners.clear();
    BakedMesh* mesh = Engine::Get<NavigationWorld>().Mesh();
    return mesh && mesh->CalculatePath(from, to, areaMask, path);
}

bool NavMesh::IsReachableIgnoringObstacles(Vector3 from, Vector3 to, int areaMask, float reach) {
    BakedMesh* mesh = Engine::Get<NavigationWorld>().Mesh();
    return mesh && mesh->IsReachableIgnoringObstacles(from, to, areaMask, reach);
}

int NavMesh::WholeBakes() { return Engine::Get<NavigationWorld>().WholeBakes(); }
