/*
 * Builds triangle lists from outlines. Loft and Flat first put the outline into clockwise order,
 * on which the winding of every cap and band depends. Loft caps both ends and joins its levels
 * with bands, Flat is a single cap, and FlatRing is a single band between two radii. Caps are cut
 * into triangles by clipping ears, and triangles without area are dropped, so a section may shrink
 * to a line or a point.
 */
#include "engine/render/model/Shapes.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace Shapes {
namespace {

constexpr float kMinDoubleArea = 1e-9f;

/// Positive when the three run clockwise as seen from above.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

void MakeClockwise(Outline& outline) {
    if (outline.size() < 3) throw FormatError("an outline needs three points or more");
    float area = 0;
    // Sums twice the signed area of a fan from the first point. Fan triangles outside a concave
    // outline count negative, so the sign still gives the direction.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
}

// An ear turns clockwise or runs straight, and holds no other point, not even on its edge. Points
// are compared by value, so a repeat of a corner does not block it.
bool IsEar(const Outline& outline, Vector2 a, Vector2 b, Vector2 c) {
    return Turn(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vector2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

std::array<Vector2, 3> ClipEar(Outline& outline) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const std::array corners{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
        // The last three points are taken untested, which ends the work. Each call removes one
        // point, so an outline of 5 gives 3 triangles.
        if (count > 3 && !IsEar(outline, corners[0], corners[1], corners[2])) continue;
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
        return corners;
    }
    throw FormatError("the outline crosses itself");
}

Vector3 Place(Vector2 point, const Section& section) {
    const Vector2 placed = Vector2::Scale(point, section.scale) + section.shift;
    return {placed.x, section.y, placed.y};
}

void AddTriangle(Shape& shape, Vector3 a, Vector3 b, Vector3 c) {
    if (Vector3::Cross(b - a, c - a).Length() > kMinDoubleArea) shape.push_back({a, b, c});
}

void AddCap(Shape& shape, Outline outline, const Section& section, bool facesUp) {
    while (outline.size() >= 3) {
        const auto [a, b, c] = ClipEar(outline);
        // The clipped corners run clockwise from above, which suits a top; a bottom needs two of
        // them exchanged.
        AddTriangle(shape, Place(a, section), Place(facesUp ? b : c, section), Place(facesUp ? c : b, section));
    }
}

// Each side gives two triangles, one of which AddTriangle drops where a level has shrunk to a
// point.
void AddBand(Shape& shape, const Outline& outline, const Section& lower, const Section& upper) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i];
        const Vector2 to = outline[(i + 1) % outline.size()];
        AddTriangle(shape, Place(from, lower), Place(to, lower), Place(to, upper));
        AddTriangle(shape, Place(from, lower), Place(to, upper), Place(from, upper));
    }
}

}  // namespace

Outline Rectangle(Vector2 size, float bevel) {
    const float x = size.x / 2;
    const float z = size.y / 2;
    if (bevel <= 0) return {{-x, z}, {x, z}, {x, -z}, {-x, -z}};
    // The limit keeps a little of each side: on 2 by 1 the bevel stops at 0.475 and the short
    // sides keep 0.05.
    bevel = std::min(bevel, 0.95f * std::min(x, z));
    return {{bevel - x, z},  {x - bevel, z},  {x, z - bevel},  {x, bevel - z},
            {x - bevel, -z}, {bevel - x, -z}, {-x, bevel - z}, {-x, z - bevel}};
}

Outline Circle(int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side at +Z: with 4 sides the first corner is at 45
        // degrees. Sine for x and cosine for z make the order clockwise from above.
        const float angle = Math::kTwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        outline.push_back({std::sin(angle), std::cos(angle)});
    }
    return outline;
}

Shape Loft(Outline outline, std::span<const Section> sections) {
    if (sections.size() < 2) throw FormatError("a solid needs two levels or more");
    MakeClockwise(outline);
    Shape shape;
    AddCap(shape, outline, sections.front(), false);
    for (size_t i = 1; i < sections.size(); ++i) AddBand(shape, outline, sections[i - 1], sections[i]);
    AddCap(shape, outline, sections.back(), true);
    return shape;
}

Shape Sphere(int sides, int rings, bool upperHalf) {
    std::vector<Section> sections;
    for (int i = 0; i <= rings; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(rings);
        const float latitude = Math::Lerp(upperHalf ? 0 : -Math::kPi / 2, Math::kPi / 2, share);
        // The cosine of a rounded quarter turn is not quite 0. An exact 0 makes the corners at a
        // pole coincide, so that their triangles are dropped.
        const bool isPole = i == rings || (i == 0 && !upperHalf);
        sections.push_back({std::sin(latitude), Vector2::One() * (isPole ? 0 : std::cos(latitude))});
    }
    return Loft(Circle(sides), sections);
}

Shape Flat(Outline outline) {
    MakeClockwise(outline);
    Shape shape;
    AddCap(shape, std::move(outline), {}, true);
    return shape;
}

Shape FlatRing(int sides, float outerRadius, float innerRadius) {
    Shape shape;
    // Outer before inner makes the ring face up; the other way round it would face down.
    AddBand(shape, Circle(sides), {0, Vector2::One() * outerRadius}, {0, Vector2::One() * innerRadius});
    return shape;
}

Vector3 Normal(const std::array<Vector3, 3>& triangle) {
    const Vector3 normal = Vector3::Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    const float length = normal.Length();
    // A triangle without area gets a zero normal, not a division by zero, and so faces no side.
    return length > 0 ? normal / length : Vector3::Zero();
}

bool IsFlat(const Shape& shape) {
    const Vector3 normal = Normal(shape.front());
    return std::ranges::all_of(shape, [&](const auto& face) { return Vector3::Dot(Normal(face), normal) > 0.99f; });
}

Shape Transformed(Shape shape, const Matrix4& matrix) {
    const bool mirrors = matrix.Determinant() < 0;
    for (auto& triangle : shape) {
        for (Vector3& corner : triangle) corner = matrix.MultiplyPoint(corner);
        if (mirrors) std::swap(triangle[1], triangle[2]);
    }
    return shape;
}

}  // namespace Shapes
