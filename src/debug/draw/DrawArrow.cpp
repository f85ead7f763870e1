/*
 * Draws arrows as a shaft with two head strokes, either as gizmo lines or as debug lines that last
 * for a time. `Turned` supplies the directions of strokes and sides, and `DebugArrow` holds the
 * values shared by the lines of one arrow. `ForDebug` draws the head for every type, then adds the
 * shaft that the type calls for.
 */
#include "debug/draw/DrawArrow.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

namespace DrawArrow {
namespace {

constexpr float kBackwards = 180;
constexpr float kRightwards = 90;
/// From the middle of a wide shaft to its side, and the part of the arrow's length that such a side takes.
constexpr float kHalfWidth = 0.01f;
constexpr float kSideLength = 0.99f;
constexpr int kSolidStrands = 20;
constexpr float kStarHeadLength = 0.1f;
constexpr float kStarHeadAngle = 30;

bool IsZero(Vector3 v) { return Vector3::Approximately(v, Vector3::Zero()); }

/// The unit vector that turns away from `direction` by so much; zero when there is no direction.
Vector3 Turned(Vector3 direction, float degrees) {
    // No rotation looks along a zero vector.
    if (IsZero(direction)) return {};
    // Turns about the arrow's own up axis; the length of `direction` plays no part in the result.
    return Quaternion::LookRotation(direction) * Quaternion::Euler(0, degrees, 0) * Vector3::Forward();
}

struct DebugArrow {
    void Ray(Vector3 from, Vector3 along) const { DebugLines::Draw(from, from + along, color, seconds, false); }

    void Head(Vector3 offset) const {
        // Both strokes run back from the tip. With a length of 0.2 and an angle of 20, they turn
        // by 200 and 160 degrees and end 0.188 behind the tip, 0.068 to either side.
        for (float angle : {kBackwards + headAngle, kBackwards - headAngle}) {
            Ray(pos + direction + offset, Turned(direction, angle) * headLength);
        }
    }

    // `length` is a fraction of `direction`, while `offset` is a distance in the world.
    void Sides(float offset, float length) const {
        Ray(pos - Turned(direction, kRightwards) * offset, direction * length);
        Ray(pos + Turned(direction, kRightwards) * offset, direction * length);
    }

    void Solid() const {
        for (int strand = 0; strand < kSolidStrands; ++strand) {
            // Runs from -0.01 for strand 0 through 0 for strand 10 to 0.009 for strand 19. `Sides`
            // mirrors each offset, so the shaft reaches 0.01 on both sides.
            const float offset = kHalfWidth * (2 * static_cast<float>(strand) / kSolidStrands - 1);
            Sides(offset, 1);
            Head(Turned(direction, kRightwards) * -offset);
        }
    }

    Vector3 pos;
    Vector3 direction;
    Color color;
    float seconds;
    float headLength;
    float headAngle;
};

}  // namespace

void ForGizmo(Vector3 pos, Vector3 direction, std::optional<Color> color, bool /*doubled*/, float arrowHeadLength,
              float arrowHeadAngle) {
    const Vector3 tip = pos + direction;
    DebugLines::SetGizmoColor(color.value_or(Color::White()));
    DebugLines::DrawGizmo(pos, tip);
    if (IsZero(direction)) return;
    for (float angle : {kBackwards + arrowHeadAngle, kBackwards - arrowHeadAngle}) {
        DebugLines::DrawGizmo(tip, tip + Turned(direction, angle) * arrowHeadLength);
    }
}

void ForDebug(Vector3 pos, Vector3 direction, float duration, std::optional<Color> color, ArrowType type,
              float arrowHeadLength, float arrowHeadAngle, bool /*sceneCamFollows*/) {
    // At a time scale of 0.25, a duration of 0.5 becomes 2 seconds. A scale of 0 gives infinity
    // without a division by zero.
    const float seconds = Time::Scale() == 0 ? Math::kInfinity : duration / Time::Scale();
    const DebugArrow arrow{pos, direction, color.value_or(Color::White()), seconds, arrowHeadLength, arrowHeadAngle};
    arrow.Head({});
    switch (type) {
        case ArrowType::Default:
        case ArrowType::Thin: return arrow.Ray(pos, direction);
        case ArrowType::Double:
            arrow.Sides(kHalfWidth, kSideLength);
            // A second head, 0.01 behind the first.
            return arrow.Head(Turned(direction, kBackwards) * kHalfWidth);
        case ArrowType::Triple: arrow.Ray(pos, direction); return arrow.Sides(kHalfWidth, kSideLength);
        case ArrowType::Solid: return arrow.Solid();
        case ArrowType::Fat:
        case ArrowType::ThreeD: return;
    }
}

void randomStar(Vector3 center, std::optional<Color> color) {
    // Its own, so that drawing leaves the game's numbers alone.
    static RandomGenerator random;
    // A centre at the origin draws nothing.
    if (IsZero(center)) return;
    ForGizmo(center, random.OnUnitSphere(), color, false, kStarHeadLength, kStarHeadAngle);
    ForGizmo(center, random.OnUnitSphere(), color, false, kStarHeadLength, kStarHeadAngle);
}

void comparePositions(const SceneObject& t1, const SceneObject& t2) {
    // The tip lands on the position of `t2`.
    ForDebug(t1.Position(), t2.Position() - t1.Position());
}

}  // namespace DrawArrow
