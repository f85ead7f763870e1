#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

class Camera;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Sprite;

namespace Extensions {

/// For UI that is refreshed every frame.
void SetTextIfChanged(Label& text, std::string_view newString);
void SetColourIfChanged(Label& text, Color newColour);
void SetSpriteIfChanged(Image& image, Sprite* newSprite);

/// Tells the four conversions below where to find the camera that renders the UI. They ask at every call, and raise
/// NullReferenceError when there is none.
void SetUICameraSource(std::function<Camera*()> source);

Vector2 LocalUIToScreenSpace(const SceneObject& uiElement, Vector2 localPos);
Vector2 ScreenToLocalUISpace(const SceneObject& uiElement, Vector3 screenPos);
Vector2 GetScreenSpacePos(const SceneObject& uiElement);
void SetScreenSpacePos(SceneObject& uiElement, Vector2 screenSpacePos);

/// In pixels from the bottom left, whatever `isZeroBottom` says. Without a screen canvas it is in world units.
Rect GetScreenSpaceRect(const RectTransform& rt, bool isZeroBottom = false);

}  // namespace Extensions
