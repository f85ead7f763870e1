#pragma once

#include <optional>

#include "engine/math/Ray.h"

struct Matrix4;

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }
    static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }
    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Intersects(const Bounds& other) const;
    /// How far along the ray the box begins; 0 from inside it.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest axis-aligned box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};
