/*
 * Small helpers that change UI parts and draw instances from pools. Most take pointers and skip
 * null ones, while ResetScale takes a reference and so needs a real object.
 */
#include "game/meta/ui/Widgets.h"

#include "app/pools/PrefabPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "foundation/extensions/SceneExtensions.h"
#include "foundation/extensions/UiExtensions.h"

namespace Widgets {

void Show(SceneObject* object, bool isShown) {
    if (object) Extensions::SetActiveIfChanged(*object, isShown);
}

void SetText(Label* label, std::string_view text) {
    if (label) Extensions::SetTextIfChanged(*label, text);
}

void SetColor(Graphic* graphic, Color color) {
    if (graphic) graphic->SetColor(color);
}

void SetSprite(Image* image, Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void ResetScale(SceneObject& object) {
    // Ends the tweens first, as one still running could overwrite the scale set below.
    Tweens::Kill(&object);
    object.SetLocalScale(Vector3::One());
}

SceneObject* TakeFromPool(PrefabPool* pool, const RectTransform* root) {
    // Without a pool or a root there is nothing to lend, and the caller gets null.
    if (!pool || !root) return nullptr;
    SceneObject& parent = root->Object();
    SceneObject* instance = pool->AllocateFromPool(parent.Position(), Quaternion::Identity(), &parent);
    // The pool's moves would otherwise count as an offset from the place that a layout gives it.
    if (auto* rect = instance ? instance->GetComponent<RectTransform>() : nullptr) rect->SetAnchoredPosition({});
    // May be null if the pool gave nothing, so callers check it as TakeSlot does.
    return instance;
}

}  // namespace Widgets
