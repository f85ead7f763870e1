#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// The target of each is the component's scene object.
namespace Tweens {

Tween AnchoredMove(RectTransform* rect, Vector2 to, float seconds);
Tween AnchoredMoveY(RectTransform* rect, float y, float seconds);
Tween Fade(CanvasGroup* group, float alpha, float seconds);
Tween Fade(Graphic* graphic, float alpha, float seconds);
Tween Tint(Graphic* graphic, Color to, float seconds);
Tween Fill(Image* image, float amount, float seconds);

}  // namespace Tweens
