/*
 * Shared lists collect what callers add, and `Age` thins them out. The spans handed out hold only
 * until the next add or `Age`, since either may change the vectors.
 */
#include "engine/render/DebugLines.h"

#include <vector>

namespace DebugLines {
namespace {

std::vector<Line> lines;
std::vector<Triangle> triangles;
Color gizmoColor = Color::White();
bool gizmosShown = false;

}  // namespace

void Draw(Vector3 from, Vector3 to, Color color, float seconds, bool depthTested) {
    lines.push_back({from, to, color, seconds, depthTested});
}

void DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) { triangles.push_back({{a, b, c}, color}); }

void SetGizmoColor(Color color) { gizmoColor = color; }
void DrawGizmo(Vector3 from, Vector3 to) { lines.push_back({from, to, gizmoColor, 0, true, true}); }
void ShowGizmos(bool shown) { gizmosShown = shown; }
bool AreGizmosShown() { return gizmosShown; }

std::span<const Line> Lines() { return lines; }
std::span<const Triangle> Triangles() { return triangles; }

void Age(float seconds) {
    for (Line& line : lines) line.seconds -= seconds;
    // A line given 0 seconds goes at the first call; one given 0.05 outlasts two steps of 0.02 and
    // goes at the third.
    std::erase_if(lines, [](const Line& line) { return !(line.seconds > 0); });
    triangles.clear();
}

}  // namespace DebugLines
