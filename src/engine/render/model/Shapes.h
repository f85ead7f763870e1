#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4.h"

/// Loose triangles, each clockwise from outside.
using Shape = std::vector<std::array<Vector3, 3>>;

/// The primitives of the model format. Solids stand along Y; flat shapes lie in the XZ plane and face up.
namespace Shapes {

/// Points (x, z) in order around a polygon, which may be concave.
using Outline = std::vector<Vector2>;

/// One level of a solid: its outline scaled, then moved.
struct Section {
    float y = 0;
    Vector2 scale = Vector2::One();
    Vector2 shift;
};

Outline Rectangle(Vector2 size, float bevel = 0);

/// A regular polygon in the unit circle, with a flat side toward +Z.
Outline Circle(int sides);

/// A skin over the sections, which rise, closed at both ends.
Shape Loft(Outline outline, std::span<const Section> sections);

/// The unit sphere, or its upper half.
Shape Sphere(int sides, int rings, bool upperHalf);

Shape Flat(Outline outline);
Shape FlatRing(int sides, float outerRadius, float innerRadius);

/// Block capitals, centred, reading along +X with their tops toward +Z. Throws `FormatError` for a sign it lacks.
Shape Lettering(std::string_view text, float height);

Vector3 Normal(const std::array<Vector3, 3>& triangle);
bool IsFlat(const Shape& shape);

/// Its faces still look outward when the matrix mirrors.
Shape Transformed(Shape shape, const Matrix4& matrix);

}  // namespace Shapes
