#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/Obstacles.h"

class NavMeshAgent;
class NavMeshSurface;

/// Holds the present scene's mesh, with its obstacles and its crowd.
class NavigationWorld {
public:
    /// Bakes the surface, unless its mesh is the present one already.
    void Open(const NavMeshSurface& surface);
    void Close(const NavMeshSurface& surface);

    /// With the obstacles as they stand now. Null without a surface; one whose creation hook is still to come counts.
    BakedMesh* Mesh();
    /// Null while there is no mesh.
    Crowd* CurrentCrowd() const { return _crowd.get(); }

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    Obstacles& AllObstacles() { return _obstacles; }
    int WholeBakes() const { return _wholeBakes; }

    void Step();

private:
    void DropMesh();

    Ref<const NavMeshSurface> _surface;
    std::unique_ptr<BakedMesh> _mesh;
    std::unique_ptr<Crowd> _crowd;
    Obstacles _obstacles;
    BakeCache _bakes;
    int _wholeBakes = 0;
    std::vector<NavMeshAgent*> _agents;
};
