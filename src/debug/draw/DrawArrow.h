#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class SceneObject;

/// Arrows in the world, white unless given a colour. Head angles are in degrees.
namespace DrawArrow {

/// `Fat` and `ThreeD` show only the head.
enum class ArrowType { Default, Thin, Double, Triple, Solid, Fat, ThreeD };

void ForGizmo(Vector3 pos, Vector3 direction, std::optional<Color> color = {}, bool doubled = false,
              float arrowHeadLength = 0.2f, float arrowHeadAngle = 20);
/// Shows through everything, for `duration` divided by the time scale.
void ForDebug(Vector3 pos, Vector3 direction, float duration = 0.5f, std::optional<Color> color = {},
              ArrowType type = ArrowType::Default, float arrowHeadLength = 0.2f, float arrowHeadAngle = 30,
              bool sceneCamFollows = false);
void randomStar(Vector3 center, std::optional<Color> color);
void comparePositions(const SceneObject& t1, const SceneObject& t2);

}  // namespace DrawArrow
