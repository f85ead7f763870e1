#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

/// Lines and fills in the world for developers, shown by every base camera. Each lasts for the frame in which it is
/// added, and a line for `seconds` of game time more.
namespace DebugLines {

struct Line {
    Vector3 from;
    Vector3 to;
    Color color = Color::White();
    float seconds = 0;
    bool depthTested = true;
    bool isGizmo = false;
};

struct Triangle {
    Vector3 corners[3];
    Color color;
};

void Draw(Vector3 from, Vector3 to, Color color = Color::White(), float seconds = 0, bool depthTested = true);
void DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Color color);

/// Gizmos mark what a designer has placed, and show only while they are switched on.
void SetGizmoColor(Color color);
void DrawGizmo(Vector3 from, Vector3 to);
void ShowGizmos(bool shown);
bool AreGizmosShown();

std::span<const Line> Lines();
std::span<const Triangle> Triangles();

/// Called by the engine as a frame begins.
void Age(float seconds);

}  // namespace DebugLines
