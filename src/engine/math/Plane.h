#pragma once

#include <optional>

#include "engine/math/Ray.h"

/// The points `p` for which `Dot(normal, p) + distance` is zero.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    static Plane FromNormalAndPoint(Vector3 normal, Vector3 point) {
        normal = normal.Normalized();
        return {normal, -Vector3::Dot(normal, point)};
    }

    /// Faces the side from which the three run clockwise.
    static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c) {
        return FromNormalAndPoint(Vector3::Cross(b - a, c - a), a);
    }

    /// Positive on the side that the normal points to.
    constexpr float SignedDistance(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }

    /// How far along the ray the plane lies; nothing when the ray runs parallel to it or away from it.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = Vector3::Dot(normal, ray.direction);
        if (approach == 0) return std::nullopt;
        const float along = -SignedDistance(ray.origin) / approach;
        return along > 0 ? std::optional(along) : std::nullopt;
    }

    constexpr bool operator==(const Plane&) const = default;
};
