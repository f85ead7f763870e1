#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

class SceneObject;

/// Wire and filled shapes in the world, each for the frame in which it is drawn.
namespace DebugDraw {

enum class EDrawLineFunc { Null, Debug, Gizmos };
using DDrawLineFunc = void (*)(Vector3 start, Vector3 end, Color colour);
/// Applied to every point before it is drawn; may be empty.
using PointFn = std::function<Vector3(Vector3)>;

constexpr float DefaultPlaneRes = 1;

void DrawLine_Debug(Vector3 a, Vector3 b, Color c);
void DrawLine_Gizmos(Vector3 a, Vector3 b, Color c);

/// Holds for the next drawing call. While one is set, only `Null` replaces it.
void _setOverrideDrawLineFunc(EDrawLineFunc func);
inline void DrawLineFunc(EDrawLineFunc func) { _setOverrideDrawLineFunc(func); }
DDrawLineFunc _drawLineFunc();

/// Brackets a drawing call. The override ends with the outermost one.
struct Scope {
    Scope() { _OnBegin(); }
    ~Scope() { _OnEnd(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    static void _OnBegin();
    static void _OnEnd();
};

void DrawLine(Vector3 start, Vector3 end, Color colour);
void DrawTransform(Vector3 position, Quaternion rotation, Vector3 scale);

/// A square grid with lines `res` apart. Nothing for a `res` of 0 or less, an endless size, or a normal along the hint.
void DrawPlane(Vector3 pos, Vector3 normal, float size, Color colour, std::optional<Vector3> fwdHint = {},
               float res = DefaultPlaneRes);
/// Around the point nearest to `pos` of the plane that lies `distance` along its normal.
void DrawPlane(Vector3 pos, Vector3 normal, float distance, float size, Color colour,
               std::optional<Vector3> fwdHint = {}, float res = DefaultPlaneRes);
void DrawPlane4(Vector3 pos, Vector4 plane, float size, Color colour, std::optional<Vector3> fwdHint = {},
                float res = DefaultPlaneRes);

/// In the space of `tm`, when one is given.
void DrawBox(Vector3 centre, Vector3 extents, Color colour, const SceneObject* tm = nullptr);
void DrawStar(Vector3 pos, float innerRadius, float outerRadius, Color colour, const SceneObject* tm = nullptr);

/// Rings have segments of about `arcLength`, and at least four.
void DrawCylinder(Vector3 centre, float radius, float height, float arcLength, Color colour,
                  const PointFn& transformPointFn);
void DrawCircle(Vector3 centre, float radius, float arcLength, Color colour, const PointFn& transformPointFn);
void DrawCircleXZ(Vector3 centre, float radius, float arcLength, Color colour, const PointFn& transformPointFn);
void DrawRectangleXZ(Vector3 centre, float width, float height, Color colour, const PointFn& transformPointFn);

/// Without their material the fills draw nothing. A colour with no alpha leaves its part out.
bool CheckMaterial();
void DrawTriImmediate(Vector3 p0, Vector3 p1, Vector3 p2, Color faceColour, Color edgeColour,
                      const PointFn& transformPointFn = {});
void DrawQuadImmediate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Color faceColour, Color edgeColour,
                       const PointFn& transformPointFn = {});
/// Part of a ring in the XY plane of `rotation`; angles are in radians. Nothing for a `maxEdgeLength` of 0 or less.
void DrawCircleSectorImmediate(Vector3 position, Quaternion rotation, float innerRadius, float outerRadius,
                               float startAngle, float endAngle, float maxEdgeLength, Color fillColour,
                               Color edgeColour, const PointFn& transformPointFn = {});

}  // namespace DebugDraw
