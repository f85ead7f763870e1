#pragma once

#include "engine/math/Bounds.h"

class Camera;
class Component;

namespace Extensions {

/// In front of the camera and strictly inside its view, which a positive padding widens and a positive border narrows.
/// Both are fractions of the view.
bool IsInView(const Camera& targ, Vector3 worldPoint, float normPadding = 0);
bool IsPointInFrustrum(const Camera& targ, Vector3 point, float normBorder = 0);
bool IsInFrontOfCamera(const Camera& cam, Vector3 pos);
/// The screen's edges count, and so does a point behind the camera. False without a camera.
bool IsOnScreen(Vector3 worldPos, const Camera* camera);
bool AreBoundsInView(const Camera& targ, const Bounds& bounds);
/// More than `distanceOffset` ahead, along the way that `other` faces.
bool IsInfrontOf(const Component& targ, const Component& other, float distanceOffset = 0);

Bounds WorldToScreenBounds(const Camera& cam, const Bounds& bounds);

}  // namespace Extensions
