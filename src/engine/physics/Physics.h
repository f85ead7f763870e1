#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Layers.h"
#include "engine/math/Ray.h"

class Collider;

struct RaycastHit {
    /// Never null.
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    /// How far the ray, or the sphere's centre, had come.
    float distance = 0;
};

/// Casts find colliders where they stood after this frame's physics steps, or where they were enabled since.
namespace Physics {

enum class Triggers { Hit, Ignore };

/// The nearest hit. `maxDistance` may be infinite. A ray does not hit the collider in which it starts.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                  Triggers triggers = Triggers::Hit);

/// The nearest hit. A collider that the sphere touches at the start is hit only if the sphere heads into it.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     Triggers triggers = Triggers::Hit);

/// How many casts of each kind have been made since the start, for measuring.
struct CastCount {
    uint64_t rays = 0;
    uint64_t spheres = 0;
};
CastCount CastsMade();

/// Whether colliders on the two layers block and trigger one another.
bool LayersMeet(int layer, int otherLayer);

}  // namespace Physics
