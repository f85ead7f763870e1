/*
 * Turns the placement keys of a part into matrices, one for each copy. ReadPlacements starts from
 * the part's own turn and scale, then wraps each further key around the outside through Nest, so
 * the numbers of copies multiply. The order of these steps, not the order of keys in the JSON,
 * decides the result.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/render/model/PartReader.h"

namespace PartReader {
namespace {

using Placements = std::vector<Matrix4>;

constexpr size_t kMaxCopies = 4096;
constexpr float kScatterScaleSpread = 0.25f;

void RequireFewCopies(size_t count) {
    if (count > kMaxCopies) throw FormatError(fmt::format("a part may have {} copies at most", kMaxCopies));
}

// Stopping 0 here also keeps ReadAround from dividing by zero.
int ReadCount(const Json& json) {
    const int count = json;
    if (count < 1) throw FormatError("a count must be 1 or more");
    RequireFewCopies(count);
    return count;
}

/// A key may hold one row of numbers or a list of rows.
Json Rows(const Json& json) { return json.at(0).is_array() ? json : Json::array({json}); }

/// Each of `inner` under each of `outer`.
Placements Nest(const Placements& outer, const Placements& inner) {
    // Checked before the list is built, because counts that pass alone can multiply past the
    // limit: 100 by 100 is 10000.
    RequireFewCopies(outer.size() * inner.size());
    Placements nested;
    for (const Matrix4& parent : outer) {
        for (const Matrix4& child : inner) nested.push_back(parent * child);
    }
    return nested;
}

Matrix4 ReadTurnAndScale(const Json& part) {
    const Json turn = part.value("rot", Json(0));
    // A lone number is a turn about Y; ReadVector3 would spread it over all three axes.
    const Vector3 degrees = turn.is_number() ? Vector3{0, turn, 0} : ReadVector3(turn);
    return Matrix4::Trs({}, Quaternion::Euler(degrees), ReadVector3(part.value("scale", Json(1))));
}

/// Lays a unit length of Y from one point to the other. A level beam keeps its X level.
Matrix4 ReadBeam(const Json& part) {
    const Vector3 from = ReadVector3(part.at("from"));
    const Vector3 along = ReadVector3(part.at("to")) - from;
    // An upright beam is parallel to Up, which would leave its roll undefined, so it takes another
    // reference.
    const bool isUpright = along.XZ().Length() < Math::kMinLength;
    const Quaternion aim = Quaternion::LookRotation(along, isUpright ? Vector3::Back() : Vector3::Up());
    // The quarter turn about X carries Y onto the aimed direction. From (0, 0, 0) to (0, 0, 4) the
    // centre is at z 2 and Y is scaled by 4.
    return Matrix4::Trs(from + along / 2, aim * Quaternion::Euler(90, 0, 0), {1, along.Length(), 1});
}

Placements ReadSpots(const Json& rows) {
    Placements spots;
    for (const Json& row : Rows(rows)) {
        if (row.size() < 3 || row.size() > 5) throw FormatError(fmt::format("{} is no place", row.dump()));
        const Quaternion yaw = Quaternion::Euler(0, row.size() > 3 ? row[3].get<float>() : 0, 0);
        const float scale = row.size() > 4 ? row[4].get<float>() : 1;
        // A row of 2, 0, 5, 90, 0.5 stands at (2, 0, 5), turned 90 degrees about Y, at half size.
        spots.push_back(Matrix4::Trs({row[0], row[1], row[2]}, yaw, Vector3::One() * scale));
    }
    return spots;
}

// The row is a count, then the full extents in X and Z: 20, 8, 6 puts 20 copies within 4 of the
// centre in X and 3 in Z.
Placements ReadScatter(const Json& row, RandomGenerator& random) {
    const Vector2 half = Vector2{row.at(1), row.at(2)} / 2;
    Placements spots(ReadCount(row.at(0)));
    for (Matrix4& spot : spots) {
        const Vector3 position{random.Range(-half.x, half.x), 0, random.Range(-half.y, half.y)};
        const Quaternion yaw = Quaternion::Euler(0, random.Range(0.f, 360.f), 0);
        const float scale = 1 + random.Range(-kScatterScaleSpread, kScatterScaleSpread);
        spot = Matrix4::Trs(position, yaw, Vector3::One() * scale);
    }
    return spots;
}

Placements ReadRepeat(const Json& row) {
    const Vector3 step{row.at(1), row.at(2), row.at(3)};
    Placements steps(ReadCount(row.at(0)));
    for (size_t i = 0; i < steps.size(); ++i) steps[i] = Matrix4::Translate(step * static_cast<float>(i));
    return steps;
}

Placements ReadAround(const Json& count) {
    Placements turns(ReadCount(count));
    // Dividing by the count keeps the last copy off the first: 4 copies stand at 0, 90, 180 and
    // 270 degrees.
    const float step = 360 / static_cast<float>(turns.size());
    for (size_t i = 0; i < turns.size(); ++i) {
        turns[i] = Matrix4::Rotate(Quaternion::Euler(0, step * static_cast<float>(i), 0));
    }
    return turns;
}

}  // namespace

Vector3 ReadVector3(const Json& json) {
    if (json.is_number()) return Vector3::One() * json.get<float>();
    if (json.size() != 3) throw FormatError(fmt::format("{} should be three numbers", json.dump()));
    return {json.at(0), json.at(1), json.at(2)};
}

std::vector<Matrix4> ReadPlacements(const Json& part, RandomGenerator& random) {
    if (part.contains("at") && part.contains("on")) throw FormatError("a part takes \"at\" or \"on\", not both");
    Placements placements{ReadTurnAndScale(part)};
    if (part.contains("from") || part.contains("to")) placements = Nest({ReadBeam(part)}, placements);
    if (part.contains("scatter")) placements = Nest(ReadScatter(part["scatter"], random), placements);
    for (const char* key : {"at", "on"}) {
        if (part.contains(key)) placements = Nest(ReadSpots(part[key]), placements);
    }
    if (part.contains("repeat")) {
        // Each row repeats what the rows before it made, so rows of 3 and 2 copies give a grid of
        // 6.
        for (const Json& row : Rows(part["repeat"])) placements = Nest(ReadRepeat(row), placements);
    }
    return part.contains("around") ? Nest(ReadAround(part["around"]), placements) : placements;
}

}  // namespace PartReader
