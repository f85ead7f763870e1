/*
 * Keeps at most one baked mesh with its crowd, and runs the navigation step. The mesh is made when
 * a surface is created, or earlier if a query comes first, and obstacle changes are carved in
 * before it is handed out or walked on.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Scenes.h"

void NavigationWorld::Open(const NavMeshSurface& surface) {
    if (_surface == &surface) return;
    DropMesh();
    // Set before the bake, so that when CollectInput throws, later queries find no mesh instead of
    // trying the same surface again.
    _surface = &surface;
    _mesh = std::make_unique<BakedMesh>(surface.CollectInput(), &_bakes);
    if (!_mesh->IsRestored()) ++_wholeBakes;
    _crowd = std::make_unique<Crowd>(*_mesh);
}

void NavigationWorld::Close(const NavMeshSurface& surface) {
    if (_surface == &surface) DropMesh();
}

/// The surface is remembered while it lives, so that a query from a destruction hook does not bake it again.
void NavigationWorld::DropMesh() {
    // Agents leave first, as the crowd must still be there to remove them, and the crowd goes
    // before the mesh it refers to.
    for (NavMeshAgent* agent : _agents) agent->Leave();
    _crowd.reset();
    _mesh.reset();
    _obstacles.ForgetCarving();
}

BakedMesh* NavigationWorld::Mesh() {
    if (!_surface) {
        if (const auto* surface = Scenes::FindComponent<NavMeshSurface>()) Open(*surface);
    }
    if (_mesh) _obstacles.Carve(*_mesh);
    return _mesh.get();
}

void NavigationWorld::Add(NavMeshAgent& agent) { _agents.push_back(&agent); }

void NavigationWorld::Remove(NavMeshAgent& agent) { std::erase(_agents, &agent); }

void NavigationWorld::Step() {
    if (!_crowd) return;
    const float seconds = Time::Delta();
    _obstacles.Carve(*_mesh);
    for (NavMeshAgent* agent : _agents) agent->PrepareStep();
    _crowd->Step(seconds);
    for (NavMeshAgent* agent : _agents) agent->FinishStep(seconds);
}
