/*
 * Turns a scene's fixed colliders and area boxes into the input of a bake. CollectInput walks the
 * object tree from the scene's roots and only then derives the bounds, as they come from the
 * walkable solids it found. The creation and destruction hooks open and close the surface in
 * NavigationWorld, which calls CollectInput when it bakes. A bad area number or a scene without
 * walkable colliders ends in a ContentError.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace {

// What can move must not be baked in: bodies and agents are left out, and obstacles are carved
// into the finished mesh by Obstacles.
bool IsFixed(const SceneObject& object) {
    return !object.GetComponent<RigidBody>() && !object.GetComponent<NavMeshAgent>() &&
           !object.GetComponent<NavMeshObstacle>();
}

void CheckArea(int area, const Component& owner) {
    // The message spells out the limit, so it has to change along with kAreaCount.
    if (area < 0 || area >= NavMesh::kAreaCount) throw ContentError(owner.DebugName() + ": _area must be 0 to 14");
}

}  // namespace

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("_walkableLayers", &NavMeshSurface::_walkableLayers)
        .Field("_blockingLayers", &NavMeshSurface::_blockingLayers)
        .Field("_area", &NavMeshSurface::_area)
        .Field("_size", &NavMeshSurface::_size)
        .Field("_agentRadius", &NavMeshSurface::_agentRadius)
        .Field("_agentHeight", &NavMeshSurface::_agentHeight)
        .Field("_stepHeight", &NavMeshSurface::_stepHeight)
        .Field("_slopeLimit", &NavMeshSurface::_slopeLimit);
}

NavMeshSurface::NavMeshSurface()
    : _walkableLayers(LayerMask::Of({"Ground"})), _blockingLayers(LayerMask::Of({"Default", "Building", "Boundary"})) {}

void NavMeshSurface::OnCreate() { Engine::Get<NavigationWorld>().Open(*this); }

void NavMeshSurface::OnDestroy() { Engine::Get<NavigationWorld>().Close(*this); }

BakeInput NavMeshSurface::CollectInput() const {
    CheckArea(_area, *this);
    BakeInput input{_agentRadius, _agentHeight, _stepHeight, _slopeLimit, _area};
    for (const SceneObject* root : Object().OwningScene().Roots()) Collect(*root, input);
    input.bounds = BakeBounds(input);
    return input;
}

/// Goes by what the content says and not by what is running, as most hooks of a new scene are still to come.
void NavMeshSurface::Collect(const SceneObject& object, BakeInput& input) const {
    // Returning here skips the children too, so whatever hangs under a moving or inactive object
    // stays out, and testing the object's own flag is enough.
    if (!object.IsActiveSelf() || !IsFixed(object)) return;
    const bool isWalkable = _walkableLayers.Contains(object.Layer());
    for (const Collider* collider : object.GetComponents<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        // A layer in both masks counts as walkable.
        if (!isWalkable && !_blockingLayers.Contains(object.Layer())) continue;
        input.solids.push_back({collider->WorldShape(), collider->WorldBounds(), isWalkable});
    }
    for (const NavMeshArea* area : object.GetComponents<NavMeshArea>()) {
        if (area->IsEnabled()) CheckArea(input.areas.emplace_back(area->WorldArea()).area, *area);
    }
    for (const SceneObject* child : object.Children()) Collect(*child, input);
}

Bounds NavMeshSurface::BakeBounds(const BakeInput& input) const {
    std::optional<Bounds> ground;
    for (const BakeInput::Solid& solid : input.solids) {
        if (!solid.isWalkable) continue;
        // Starting from the first solid, and not from an empty box, keeps the origin from being
        // drawn into the bounds.
        if (!ground) ground = solid.bounds;
        ground->Encapsulate(solid.bounds);
    }
    if (!ground) throw ContentError(DebugName() + ": the scene has no collider in _walkableLayers");
    if (_size == Vector3::Zero()) return *ground;
    const Vector3 position = Object().Position();
    // A _size of (20, 0, 10) around an object at x = 5 and z = 0 gives x from -5 to 15 and z from
    // -5 to 5, at the ground's own height.
    return {{position.x, ground->center.y, position.z}, {_size.x / 2, ground->extents.y, _size.z / 2}};
}
