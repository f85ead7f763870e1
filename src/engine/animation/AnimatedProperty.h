#pragma once

#include <array>
#include <string>

struct TypeInfo;

/// Up to four numbers: a flag, a scalar, a vector, a colour or a quaternion.
using AnimatedValue = std::array<float, 4>;

/// Names something that a clip changes, relative to the object that plays it.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    /// The name of an object at any depth below, or a path that starts with one; empty for the playing object itself.
    std::string object;
    Kind kind = Kind::Position;
    /// For `Kind::Field`: a component's class, one of its fields or properties, and optionally a field of that value.
    const TypeInfo* component = nullptr;
    std::string field;
    std::string part;

    bool operator==(const AnimatedProperty&) const = default;
};
