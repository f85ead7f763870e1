/*
 * Draws wire shapes by breaking them into straight segments that all end in DrawLine, which passes
 * each one to the back end chosen by the override or the default. Shape calls open a Scope, and
 * nested calls only raise its count, so an override set beforehand covers all lines of one shape
 * and is cleared when the outermost scope closes. The override and the count are globals shared by
 * all callers. Boxes and stars get their points from Box, rings from ForEachSegment.
 */
#include "debug/draw/DebugDraw.h"

#include "engine/core/Log.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

namespace DebugDraw {
namespace {

// Indexed by EDrawLineFunc, so the order must match the enum. The null entry is never picked,
// because _drawLineFunc swaps `Null` for the default.
constexpr DDrawLineFunc kDrawLineFuncs[] = {nullptr, DrawLine_Debug, DrawLine_Gizmos};
constexpr EDrawLineFunc kDefaultDrawLineFunc = EDrawLineFunc::Debug;
constexpr int kMinSegments = 4;
/// Far more than a ring can show, so that a tiny arc length still ends.
constexpr int kMaxSegments = 1 << 16;
constexpr int kCorners = 8;
/// The bit of a corner's index that puts it on the positive side of each axis.
constexpr int kAxisBits[] = {4, 2, 1};

EDrawLineFunc gOverrideDrawLineFunc = EDrawLineFunc::Null;
// The number of scopes now open.
int gDrawLineOverrideLock = 0;

/// A centre and three half-axes, in world space.
struct Box {
    // The centre takes the whole transform, while the extents are only scaled and rotated, since
    // they are directions. They are half sizes: extents of (1, 2, 3) give a box of 2 by 4 by 6.
    Box(Vector3 localCentre, Vector3 extents, const SceneObject* tm)
        : centre(tm ? tm->TransformPoint(localCentre) : localCentre) {
        const Quaternion rotation = tm ? tm->Rotation() : Quaternion::Identity();
        if (tm) extents = Vector3::Scale(extents, tm->WorldScale());
        axes = {rotation * Vector3::Right() * extents.x, rotation * Vector3::Up() * extents.y,
                rotation * Vector3::Forward() * extents.z};
    }

    // Index 5 is binary 101, so it adds the x and z half-axes and subtracts the y one.
    Vector3 Corner(int index) const {
        Vector3 corner = centre;
        for (int axis = 0; axis < 3; ++axis) corner += index & kAxisBits[axis] ? axes[axis] : -axes[axis];
        return corner;
    }

    Vector3 centre;
    std::array<Vector3, 3> axes;
};

// Only the two ends are mapped, so a segment stays straight even under a bending map.
void DrawMapped(Vector3 start, Vector3 end, Color colour, const PointFn& map) {
    map ? DrawLine(map(start), map(end), colour) : DrawLine(start, end, colour);
}

/// Calls back with the two ends of each segment of a ring, as (sine, cosine) times the radius.
void ForEachSegment(float radius, float arcLength, const auto& visit) {
    // A radius of 1 and an arc length of 0.5 give 12.57, rounded up to 13 segments. An arc length
    // of 0 or less gives 0, which the clamp raises to four.
    const int wanted = arcLength > 0 ? Math::CeilToInt(radius * Math::kTwoPi / arcLength) : 0;
    const int count = std::clamp(wanted, kMinSegments, kMaxSegments);
    // Each angle comes from the step number rather than a running sum, so rounding errors don't
    // pile up and the last point meets the first.
    const auto point = [&](int step) {
        const float angle = Math::kTwoPi * static_cast<float>(step) / static_cast<float>(count);
        return Vector2{std::sin(angle), std::cos(angle)} * radius;
    };
    for (int step = 0; step < count; ++step) visit(point(step), point(step + 1));
}

Vector3 Flat(Vector2 point) { return {point.x, 0, point.y}; }

}  // namespace

void DrawLine_Debug(Vector3 a, Vector3 b, Color c) { DebugLines::Draw(a, b, c); }

void DrawLine_Gizmos(Vector3 a, Vector3 b, Color c) {
    // The gizmo call takes no colour, so it must be set first.
    DebugLines::SetGizmoColor(c);
    DebugLines::DrawGizmo(a, b);
}

void _setOverrideDrawLineFunc(EDrawLineFunc func) {
    // A second override is refused with a warning even if it equals the first. `Null` gets through
    // at any time and clears it.
    if (func != EDrawLineFunc::Null && gOverrideDrawLineFunc != EDrawLineFunc::Null) {
        return Log::Warning("Override draw-line function already set");
    }
    gOverrideDrawLineFunc = func;
}

DDrawLineFunc _drawLineFunc() {
    const bool isOverridden = gOverrideDrawLineFunc != EDrawLineFunc::Null;
    return kDrawLineFuncs[static_cast<size_t>(isOverridden ? gOverrideDrawLineFunc : kDefaultDrawLineFunc)];
}

void Scope::_OnBegin() { ++gDrawLineOverrideLock; }

void Scope::_OnEnd() {
    // Only the outermost scope brings the count to zero; inner ones must leave the override for
    // the lines still to come.
    if (--gDrawLineOverrideLock == 0) gOverrideDrawLineFunc = EDrawLineFunc::Null;
}

void DrawLine(Vector3 start, Vector3 end, Color colour) {
    // Alone, this makes a single line use up the override. Inside a shape the count just goes from
    // 2 back to 1.
    const Scope scope;
    _drawLineFunc()(start, end, colour);
}

void DrawTransform(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Scope scope;
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    DrawLine(position, position + right * scale.x, Color::Red());
    DrawLine(position, position + up * scale.y, Color::Green());
    // The third axis is the cross product of the other two, so it is at right angles to both.
    DrawLine(position, position + Vector3::Cross(right, up) * scale.z, Color::Blue());
}

void DrawPlane(Vector3 pos, Vector3 normal, float size, Color colour, std::optional<Vector3> fwdHint, float res) {
    const Scope scope;
    // `u` is at right angles to the normal and the hint, and `v` is the hint's direction laid into
    // the plane. For an upward normal and the default hint they are the x and z axes.
    const Vector3 u = Vector3::Cross(normal, fwdHint.value_or(Vector3::Forward())).Normalized();
    const Vector3 v = Vector3::Cross(u, normal).Normalized();
    // The negated test also turns away a `res` that is not a number. An endless `size` would keep
    // the loop below from ending.
    if (!(res > 0) || !std::isfinite(size / res) || u == Vector3::Zero() || v == Vector3::Zero()) return;
    // Cutting the half size to whole steps puts a grid line through `pos` in both directions. With
    // `res` 1, a size of 10 runs from -5 to 5, and a size of 5 from -2 to 3, with six lines each
    // way.
    const float start = -std::trunc(size / 2 / res) * res;
    const float end = start + size;
    const auto drawLines = [&](Vector3 across, Vector3 along) {
        for (int line = 0; static_cast<float>(line) * res <= size; ++line) {
            const Vector3 through = pos + across * (start + static_cast<float>(line) * res);
            DrawLine(through + along * start, through + along * end, colour);
        }
    };
    drawLines(u, v);
    drawLines(v, u);
}

void DrawPlane(Vector3 pos, Vector3 normal, float distance, float size, Color colour, std::optional<Vector3> fwdHint,
               float res) {
    // Moves `pos` along the normal onto the plane, which needs a normal of length 1. With an
    // upward normal, a height of 5 and a distance of 2, it drops by 3.
    DrawPlane(pos - normal * (Vector3::Dot(normal, pos) - distance), normal, size, colour, fwdHint, res);
}

void DrawPlane4(Vector3 pos, Vector4 plane, float size, Color colour, std::optional<Vector3> fwdHint, float res) {
    // The plane holds the points where the normal's dot product plus `w` is zero, so its distance
    // is `-w`: a `w` of -2 lies 2 along the normal.
    DrawPlane(pos, {plane.x, plane.y, plane.z}, -plane.w, size, colour, fwdHint, res);
}

void DrawBox(Vector3 centre, Vector3 extents, Color colour, const SceneObject* tm) {
    const Scope scope;
    const Box box(centre, extents, tm);
    // Each bit stands for one axis. Joining the four corners without the bit to their partners
    // with it draws each of the 12 edges once.
    for (int bit = 1; bit < kCorners; bit <<= 1) {
        for (int corner = 0; corner < kCorners; ++corner) {
            if (!(corner & bit)) DrawLine(box.Corner(corner), box.Corner(corner | bit), colour);
        }
    }
}

void DrawStar(Vector3 pos, float innerRadius, float outerRadius, Color colour, const SceneObject* tm) {
    const Scope scope;
    const Box core(pos, Vector3::One() * innerRadius, tm);
    const Box spikes(pos, Vector3::One() * outerRadius, tm);
    for (int axis = 0; axis < 3; ++axis) {
        // Each of the six tips is joined to the four core corners on its own side, 24 lines in
        // all. For the x axis, side 4 takes corners 4 to 7 and side 0 takes corners 0 to 3.
        for (int side : {0, kAxisBits[axis]}) {
            const Vector3 tip = spikes.centre + (side ? spikes.axes[axis] : -spikes.axes[axis]);
            for (int corner = 0; corner < kCorners; ++corner) {
                if ((corner & kAxisBits[axis]) == side) DrawLine(core.Corner(corner), tip, colour);
            }
        }
    }
}

void DrawCylinder(Vector3 centre, float radius, float height, float arcLength, Color colour,
                  const PointFn& transformPointFn) {
    const Scope scope;
    // `centre` is the middle of the height, so the rings lie half of it below and above.
    const Vector3 bottom = centre - Vector3::Up() * (height / 2);
    const Vector3 top = bottom + Vector3::Up() * height;
    ForEachSegment(radius, arcLength, [&](Vector2 from, Vector2 to) {
        DrawMapped(bottom + Flat(from), bottom + Flat(to), colour, transformPointFn);
        DrawMapped(top + Flat(from), top + Flat(to), colour, transformPointFn);
        // One upright for each segment, at its starting point only, as the next segment draws the
        // other.
        DrawMapped(bottom + Flat(from), top + Flat(from), colour, transformPointFn);
    });
}

void DrawCircle(Vector3 centre, float radius, float arcLength, Color colour, const PointFn& transformPointFn) {
    const Scope scope;
    ForEachSegment(radius, arcLength, [&](Vector2 from, Vector2 to) {
        // The sine and cosine are swapped here, so the ring starts on the x axis and turns towards
        // y.
        DrawMapped(centre + Vector3{from.y, from.x, 0}, centre + Vector3{to.y, to.x, 0}, colour, transformPointFn);
    });
}

void DrawCircleXZ(Vector3 centre, float radius, float arcLength, Color colour, const PointFn& transformPointFn) {
    const Scope scope;
    ForEachSegment(radius, arcLength, [&](Vector2 from, Vector2 to) {
        // Unswapped, this ring starts on the z axis and turns towards x.
        DrawMapped(centre + Flat(from), centre + Flat(to), colour, transformPointFn);
    });
}

// `height` is the extent along z, as the rectangle lies flat.
void DrawRectangleXZ(Vector3 centre, float width, float height, Color colour, const PointFn& transformPointFn) {
    const Scope scope;
    const float x = width / 2;
    const float z = height / 2;
    const Vector3 corners[] = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    for (size_t i = 0; i < std::size(corners); ++i) {
        // The remainder leads from the last corner back to the first and closes the outline.
        DrawMapped(centre + corners[i], centre + corners[(i + 1) % std::size(corners)], colour, transformPointFn);
    }
}

}  // namespace DebugDraw
