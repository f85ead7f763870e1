#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/ConvexShape.h"

class BakedMesh;
class NavMeshSurface;

/// Finds all the ground that can be walked to, on a mesh of its own. For tools: the scene need not be live.
class NavMeshSurvey {
public:
    /// Throws `ContentError` for a surface that cannot be baked.
    explicit NavMeshSurvey(const NavMeshSurface& surface);
    ~NavMeshSurvey();

    /// Forgets the last exploration. Of what may open or move, only `obstacles` block.
    void Explore(Vector3 from, int areaMask, std::span<const ConvexShape> obstacles = {});

    /// Whether an agent on the explored ground can touch the shape, seen from above.
    bool Touches(const ConvexShape& shape) const;
    /// Whether the walkable ground nearest to the point was explored.
    bool Reaches(Vector3 point) const;

private:
    void Block(std::span<const ConvexShape> obstacles);

    std::unique_ptr<BakedMesh> _mesh;
    float _agentRadius = 0;
    std::vector<Bounds> _blocked;
    /// Sorted.
    std::vector<uint64_t> _explored;
};
