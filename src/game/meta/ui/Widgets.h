#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

class Graphic;
class Image;
class Label;
class PrefabPool;
class RectTransform;
class Sprite;

/// What screens and slots do to their parts. Content may leave any part out, so a null one is ignored.
namespace Widgets {

void Show(SceneObject* object, bool isShown);
void SetText(Label* label, std::string_view text);
void SetColor(Graphic* graphic, Color color);
void SetSprite(Image* image, Sprite* sprite);
/// Also ends the object's tweens.
void ResetScale(SceneObject& object);

/// Lends an instance as the last child of `root`.
SceneObject* TakeFromPool(PrefabPool* pool, const RectTransform* root);

template <class Slot>
Slot* TakeSlot(PrefabPool* pool, const RectTransform* root) {
    const SceneObject* instance = TakeFromPool(pool, root);
    return instance ? instance->GetComponent<Slot>() : nullptr;
}

}  // namespace Widgets
