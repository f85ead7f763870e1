/*
 * Keeps the holes in the mesh in line with the colliders of the enabled obstacles. Carve reviews
 * every entry, Recarve notes the regions that changed, and if there are any, the mesh is carved
 * once for all of them. An entry's carved shape is what the mesh was last given, and the
 * tolerances decide how far the collider may drift from it.
 */
#include "engine/navigation/Obstacles.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/BakedMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kMovingTolerance = 1;
constexpr float kSettledTolerance = 0.05f;
constexpr int kFramesToSettle = 10;

float FarthestCornerShift(const ConvexShape& from, const ConvexShape& to) {
    const auto before = from.Corners();
    const auto after = to.Corners();
    float shift = 0;
    // Corners show a turn on the spot, which the centre would not.
    for (size_t i = 0; i < before.size(); ++i) shift = std::max(shift, Vector3::Distance(before[i], after[i]));
    return shift;
}

}  // namespace

void Obstacles::Add(const NavMeshObstacle& obstacle) {
    // Inactive colliders are listed as well, since Review checks at each carve whether they are
    // on.
    for (Collider* collider : obstacle.Object().GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (!collider->IsTrigger()) _entries.push_back({&obstacle, collider});
    }
}

void Obstacles::Remove(const NavMeshObstacle& obstacle) {
    for (Entry& entry : _entries) {
        if (entry.obstacle == &obstacle) entry.obstacle = nullptr;
    }
    // A carved entry stays without its obstacle until the next Carve, which needs the shape to
    // open the ground again.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.obstacle && !entry.carved; });
}

void Obstacles::ForgetCarving() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.obstacle; });
    for (Entry& entry : _entries) entry.carved.reset();
}

void Obstacles::Carve(BakedMesh& mesh) {
    for (Entry& entry : _entries) Review(entry);
    if (_changedRegions.empty()) return;

    std::erase_if(_entries, [](const Entry& entry) { return !entry.obstacle; });
    _shapes.clear();
    for (const Entry& entry : _entries) {
        if (entry.carved) _shapes.push_back(*entry.carved);
    }
    // A changed region can also hold obstacles that stayed put, so all carved shapes are passed.
    mesh.Carve(_changedRegions, _shapes);
    _changedRegions.clear();
}

void Obstacles::Review(Entry& entry) {
    const Collider* collider = entry.collider;
    if (!entry.obstacle || !collider || !collider->IsActiveAndEnabled()) return Recarve(entry, std::nullopt);

    const uint32_t version = collider->Object().TransformVersion();
    const bool hasMoved = std::exchange(entry.transformVersion, version) != version;
    if (hasMoved) entry.lastMoveFrame = Time::FrameCount();
    const bool wasSettled = std::exchange(entry.isSettled, Time::FrameCount() - entry.lastMoveFrame >= kFramesToSettle);
    // When an entry has just settled it goes on though nothing moved, because the stricter
    // tolerance now applies.
    if (entry.carved && !hasMoved && wasSettled == entry.isSettled) return;

    const ConvexShape shape = collider->WorldShape();
    // A door whose corners have shifted by 0.6 keeps its old hole while it moves, and is carved
    // anew once ten frames have passed since its last move.
    const float tolerance = entry.isSettled ? kSettledTolerance : kMovingTolerance;
    if (!entry.carved || FarthestCornerShift(*entry.carved, shape) > tolerance) Recarve(entry, shape);
}

void Obstacles::Recarve(Entry& entry, const std::optional<ConvexShape>& shape) {
    // The old region has to open and the new one to close; with neither shape nothing is noted and
    // no carving follows.
    if (entry.carved) _changedRegions.push_back(entry.carved->WorldBounds());
    if (shape) _changedRegions.push_back(shape->WorldBounds());
    entry.carved = shape;
}
