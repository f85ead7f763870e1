/*
 * Builds the triangles of one part from its JSON. ReadShape takes the first entry of kPrimitives
 * whose key the part holds and calls its reader; solids are then turned by AlongAxis and flat
 * shapes by Facing. After that the shape is lifted, loses its hidden faces, is roughened and gets
 * back faces, in that order. A separate caster, where there is one, goes through the lifting and
 * hiding alone, so that it stays aligned with what is drawn.
 */
#include <algorithm>
#include <bit>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/render/model/PartReader.h"

namespace PartReader {
namespace {

using Shapes::Outline;
using Shapes::Section;
using Shapes::Transformed;

constexpr int kMaxSegments = 64;
/// A face counts as facing a side within about 25 degrees.
constexpr float kFacingCosine = 0.9f;

struct Side {
    std::string_view name;
    Vector3 normal;
    /// Where the top of a flat shape points when it faces this side.
    Vector3 up;
};

// The first entry doubles as the side that Facing uses when a part names none, so "top" must stay
// in front.
constexpr Side kSides[] = {
    {"top", Vector3::Up(), Vector3::Forward()},   {"bottom", Vector3::Down(), Vector3::Forward()},
    {"front", Vector3::Forward(), Vector3::Up()}, {"back", Vector3::Back(), Vector3::Up()},
    {"right", Vector3::Right(), Vector3::Up()},   {"left", Vector3::Left(), Vector3::Up()},
};

const Side& ReadSide(const Json& json) {
    const Side* side = std::ranges::find(kSides, json.get<std::string>(), &Side::name);
    if (side == std::end(kSides)) throw FormatError(fmt::format("{} is no side", json.dump()));
    return *side;
}

Vector2 ReadVector2(const Json& json) {
    if (json.is_number()) return Vector2::One() * json.get<float>();
    if (json.size() != 2) throw FormatError(fmt::format("{} should be two numbers", json.dump()));
    return {json.at(0), json.at(1)};
}

int ReadSegments(const Json& part, const char* key, int usual, int least) {
    const int count = part.value(key, usual);
    if (count < least || count > kMaxSegments) throw FormatError(fmt::format("\"{}\" cannot be {}", key, count));
    return count;
}

Outline ReadCircle(const Json& part, int usualSides = 8) {
    return Shapes::Circle(ReadSegments(part, "sides", usualSides, 3));
}

Outline ReadOutline(const Json& points) {
    Outline outline;
    for (const Json& point : points) outline.push_back(ReadVector2(point));
    return outline;
}

// Gives the matrix that takes X, Y and Z onto the three vectors, with no translation.
Matrix4 WithAxes(Vector3 x, Vector3 y, Vector3 z) {
    return {{{x.x, x.y, x.z}, {y.x, y.y, y.z}, {z.x, z.y, z.z}, {0, 0, 0, 1}}};
}

/// An outline's second coordinate is up on either level axis; its first is z when the axis is x.
Shape AlongAxis(Shape solid, const Json& part) {
    const std::string axis = part.value("axis", "y");
    if (axis == "x")
        return Transformed(std::move(solid), WithAxes(Vector3::Forward(), Vector3::Right(), Vector3::Up()));
    // Exchanging Y and Z mirrors the solid, and this relies on Transformed to keep its faces
    // outward. The case for "x" is a plain turn.
    if (axis == "z")
        return Transformed(std::move(solid), WithAxes(Vector3::Right(), Vector3::Forward(), Vector3::Up()));
    if (axis != "y") throw FormatError(fmt::format("\"{}\" is no axis", axis));
    return solid;
}

Shape Facing(Shape flat, const Json& part) {
    const Side& side = part.contains("face") ? ReadSide(part["face"]) : kSides[0];
    // Taking X to normal cross up makes this a pure turn for each side, so lettering is never
    // mirrored. For "front", X goes to -X and Z to +Y, which reads correctly to someone looking at
    // that side.
    return Transformed(std::move(flat), WithAxes(Vector3::Cross(side.normal, side.up), side.normal, side.up));
}

// The part's own "taper" and "shift" replace what the caller gave for the top. The taper
// multiplies the bottom's scale, so a radius of 2 with a taper of 0.5 ends at 1, while the shift
// is added unscaled. The height is centred on the origin, and the y of `top` is not used.
Shape Extrude(const Json& part, Outline outline, float height, Vector2 scale, Section top = {}) {
    if (part.contains("taper")) top.scale = ReadVector2(part["taper"]);
    if (part.contains("shift")) top.shift = ReadVector2(part["shift"]);
    const Section sections[] = {{-height / 2, scale}, {height / 2, Vector2::Scale(scale, top.scale), top.shift}};
    return AlongAxis(Shapes::Loft(std::move(outline), sections), part);
}

/// A beam leaves its length out, and is stretched by its placement.
Vector3 ReadBoxSize(const Json& part, const Json& size) {
    if (!part.contains("to")) return ReadVector3(size);
    const Vector2 across = ReadVector2(size);
    // The length of 1 along Y has to match ReadBeam, which scales Y by the distance between the
    // ends.
    return {across.x, 1, across.y};
}

Shape ReadBox(const Json& part, const Json& value) {
    const Vector3 size = ReadBoxSize(part, value);
    return Extrude(part, Shapes::Rectangle(size.XZ(), part.value("bevel", 0.f)), size.y, Vector2::One());
}

/// A plain box inset to the middle of the bevels, which lies wholly within the bevelled one: its shadow never stands
/// proud of the bevels to stripe them, and it has fewer than half their faces.
Shape ReadCasterBox(const Json& part) {
    const Vector3 size = ReadBoxSize(part, part.at("box"));
    // The bevel is limited just as Shapes::Rectangle limits it, so that both boxes agree on its
    // size. For 2 by 1 with a bevel of 0.2, the caster is 1.8 by 0.8; its corner (0.9, 0.4) is the
    // middle of the drawn bevel from (0.8, 0.5) to (1, 0.3).
    const float bevel = std::min(part.value("bevel", 0.f), 0.95f * std::min(size.x, size.z) / 2);
    return Extrude(part, Shapes::Rectangle(size.XZ() - Vector2::One() * bevel), size.y, Vector2::One());
}

// Roughening moves the drawn corners, so the inset box might no longer lie within them; such a
// part casts with its drawn shape. As "box" comes first in kPrimitives, a part with that key is
// always read as a box.
bool HasPlainCaster(const Json& part) {
    return part.contains("box") && part.value("bevel", 0.f) > 0 && !part.contains("rough") &&
           !part.value("twoSided", false);
}

Shape ReadWedge(const Json& part, const Json& value) {
    const Vector3 size = ReadBoxSize(part, value);
    // The top keeps its width but loses its depth, and moves to the back edge. With a depth of 4
    // it is a line at z -2, which leaves an upright back and a slope toward the front.
    return Extrude(part, Shapes::Rectangle(size.XZ()), size.y, Vector2::One(), {0, {1, 0}, {0, -size.z / 2}});
}

Shape ReadRound(const Json& part, const Json& value, float topScale) {
    // The pair is radius, then height. A beam gives the radius alone, and its height is the unit
    // length that the placement stretches.
    const Vector2 size = part.contains("to") ? Vector2{value.get<float>(), 1} : ReadVector2(value);
    return Extrude(part, ReadCircle(part), size.y, Vector2::One() * size.x, {0, Vector2::One() * topScale});
}

Shape ReadBall(const Json& part, const Json& radii, bool upperHalf) {
    const int rings = ReadSegments(part, "rings", upperHalf ? 2 : 4, upperHalf ? 1 : 2);
    const Shape unit = Shapes::Sphere(ReadSegments(part, "sides", 6, 3), rings, upperHalf);
    // Scaling comes after the turn, so the radii follow the part's own X, Y and Z whichever axis
    // the poles lie on.
    return Transformed(AlongAxis(unit, part), Matrix4::Scale(ReadVector3(radii)));
}

// Each profile point is a radius and a height, listed from the bottom up because Loft needs rising
// sections. A radius of 0 closes the solid to a point.
Shape ReadLathe(const Json& part, const Json& profile) {
    std::vector<Section> sections;
    for (const Vector2 point : ReadOutline(profile)) sections.push_back({point.y, Vector2::One() * point.x});
    return AlongAxis(Shapes::Loft(ReadCircle(part), sections), part);
}

Shape ReadPrism(const Json& part, const Json& points) {
    return Extrude(part, ReadOutline(points), part.at("depth"), Vector2::One());
}

Shape ReadDisc(const Json& part, const Json& radii) {
    const int sides = ReadSegments(part, "sides", 10, 3);
    const Vector2 radius = ReadVector2(radii);
    // The ring is built with an outer radius of 1, so the hole is given as a share of the first
    // radius. With radii 4 and 2, a hole of 1 becomes 0.25 and ends up 1 by 0.5 after scaling.
    const float hole = part.value("hole", 0.f) / radius.x;
    const Shape unit = hole > 0 ? Shapes::FlatRing(sides, 1, hole) : Shapes::Flat(Shapes::Circle(sides));
    return Facing(Transformed(unit, Matrix4::Scale({radius.x, 1, radius.y})), part);
}

Shape ReadQuad(const Json& part, const Json& size) {
    return Facing(Shapes::Flat(Shapes::Rectangle(ReadVector2(size), part.value("bevel", 0.f))), part);
}

Shape ReadPolygon(const Json& part, const Json& points) { return Facing(Shapes::Flat(ReadOutline(points)), part); }

Shape ReadText(const Json& part, const Json& text) {
    return Facing(Shapes::Lettering(text.get<std::string>(), part.at("height")), part);
}

struct Primitive {
    std::string_view key;
    Shape (*read)(const Json& part, const Json& value);
};

// Where a part holds several of these keys, the earliest entry here wins.
constexpr Primitive kPrimitives[] = {
    {"box", ReadBox},
    {"wedge", ReadWedge},
    {"cylinder", [](const Json& part, const Json& value) { return ReadRound(part, value, 1); }},
    {"cone", [](const Json& part, const Json& value) { return ReadRound(part, value, 0); }},
    {"sphere", [](const Json& part, const Json& value) { return ReadBall(part, value, false); }},
    {"dome", [](const Json& part, const Json& value) { return ReadBall(part, value, true); }},
    {"lathe", ReadLathe},
    {"prism", ReadPrism},
    {"quad", ReadQuad},
    {"disc", ReadDisc},
    {"polygon", ReadPolygon},
    {"text", ReadText},
};

void Hide(Shape& shape, const Json& sides) {
    for (const Json& name : sides) {
        // The comparison is in the part's own space, after "axis" or "face" has turned the shape
        // but before its placement does.
        const Vector3 normal = ReadSide(name).normal;
        std::erase_if(shape,
                      [&](const auto& face) { return Vector3::Dot(Shapes::Normal(face), normal) > kFacingCosine; });
    }
}

// The shape must not be empty, or the lowest point would stay infinite.
Matrix4 StandingOnOrigin(const Shape& shape) {
    float lowest = Math::kInfinity;
    for (const auto& [a, b, c] : shape) lowest = std::min({lowest, a.y, b.y, c.y});
    return Matrix4::Translate({0, -lowest, 0});
}

/// A corner's shift depends on its place alone, so that the faces around it stay joined. Flat shapes stay flat.
void Roughen(Shape& shape, float amount, uint64_t seed) {
    // Both are taken before the loop, which moves the corners they are measured from. The shape
    // needs at least one triangle.
    const Vector3 normal = Shapes::Normal(shape.front());
    const bool isFlat = Shapes::IsFlat(shape);
    // Adding zero turns -0 into +0; the two compare equal but have different bits, which would
    // seed them differently and tear the faces apart.
    const auto bits = [](float value) { return uint64_t{std::bit_cast<uint32_t>(value + 0.f)}; };
    for (auto& triangle : shape) {
        for (Vector3& corner : triangle) {
            RandomGenerator random(seed + bits(corner.x) * 73856093 + bits(corner.y) * 19349663 + bits(corner.z));
            const Vector3 shift = random.InsideUnitSphere() * amount;
            corner += isFlat ? Vector3::ProjectOnPlane(shift, normal) : shift;
        }
    }
}

void AddBackFaces(Shape& shape) {
    // Iterates over a copy because push_back may move the storage being read. Swapping b and c
    // reverses the winding.
    for (const auto& [a, b, c] : Shape(shape)) shape.push_back({a, c, b});
}

}  // namespace

bool IsShapeKey(std::string_view key) { return std::ranges::count(kPrimitives, key, &Primitive::key) > 0; }

PartShape ReadShape(const Json& part, RandomGenerator& random) {
    const Primitive* primitive =
        std::ranges::find_if(kPrimitives, [&](const Primitive& candidate) { return part.contains(candidate.key); });
    // No key at all is a valid group or include, unlike a primitive that yields no triangles,
    // which throws below.
    if (primitive == std::end(kPrimitives)) return {};
    PartShape read{.drawn = primitive->read(part, part[std::string(primitive->key)])};
    Shape& shape = read.drawn;
    if (shape.empty()) throw FormatError("the shape has no size");
    if (HasPlainCaster(part)) read.caster = ReadCasterBox(part);
    if (part.contains("on")) {
        // The drawn shape's lowest point sets the caster's place too, as the inset one may stand higher.
        const Matrix4 lift = StandingOnOrigin(shape);
        shape = Transformed(std::move(shape), lift);
        read.caster = Transformed(std::move(read.caster), lift);
    }
    if (part.contains("hide")) {
        Hide(shape, part["hide"]);
        Hide(read.caster, part["hide"]);
    }
    // Hiding may have removed the last face, and Roughen reads the first one.
    if (part.contains("rough") && !shape.empty()) Roughen(shape, part["rough"], random.Next());
    // Back faces come last: with opposite normals present, Hide would strip some of them, and
    // IsFlat would fail, letting Roughen bend a flat shape.
    if (part.value("twoSided", false)) AddBackFaces(shape);
    return read;
}

}  // namespace PartReader
