#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ConvexShape.h"

class BakedMesh;
class Collider;
class NavMeshObstacle;

/// Keeps the holes in a mesh where the obstacles' colliders are.
class Obstacles {
public:
    void Add(const NavMeshObstacle& obstacle);
    void Remove(const NavMeshObstacle& obstacle);

    /// Bakes again around whatever has come, gone or moved. What is still moving is followed only in long strides.
    void Carve(BakedMesh& mesh);
    /// For a new mesh.
    void ForgetCarving();

private:
    struct Entry {
        /// Null once the obstacle is disabled.
        const NavMeshObstacle* obstacle = nullptr;
        Ref<Collider> collider;
        std::optional<ConvexShape> carved;
        uint32_t transformVersion = 0;
        int lastMoveFrame = 0;
        bool isSettled = false;
    };

    void Review(Entry& entry);
    void Recarve(Entry& entry, const std::optional<ConvexShape>& shape);

    std::vector<Entry> _entries;
    std::vector<Bounds> _changedRegions;
    std::vector<ConvexShape> _shapes;
};
