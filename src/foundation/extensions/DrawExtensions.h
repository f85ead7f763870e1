#pragma once

#include "engine/math/Matrix4.h"

class Camera;
class Component;
class SceneObject;

namespace Extensions {

/// An arc on the ground plane, in degrees from +Z towards +X. `numSegments` make a whole turn, so the last one may
/// run past `angleEnd`.
void DrawCircleGizmo(Vector3 pos, float radius, int numSegments = 100, float angleStart = 0, float angleEnd = 360);
void DrawCircleGizmo(const Component& targ, float radius, int numSegments = 100, float angleStart = 0,
                     float angleEnd = 360);

/// Draws the meshes of an object and its active descendants once more in this frame, as if the object stood elsewhere.
/// No camera means all of them, and layer -1 each mesh's own. Skinned meshes heed neither, and are drawn at rest.
void Draw(const SceneObject* targ, const Matrix4& matrix, Camera* camera = nullptr, int layer = -1);
void Draw(const SceneObject* targ, const SceneObject& transform, Camera* camera = nullptr, int layer = -1);
void Draw(const SceneObject* targ, Vector3 position, Quaternion rotation, Vector3 scale, Camera* camera = nullptr,
          int layer = -1);

}  // namespace Extensions
