/*
 * Makes the tweens for UI components by handing a getter and a setter to one shared `Animate`. It
 * reads the start value after the delay, then writes a weighted mix of start and goal for each
 * progress.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TweenScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

template <class T, class Value, class Get, class Set>
Tween Animate(T* component, Value to, float seconds, Get get, Set set) {
    if (!component) return {};
    const auto begin = [=] {
        // `std::invoke` accepts member functions and free functions alike, so the helpers below
        // fit beside the components' own accessors.
        const Value from = std::invoke(get, *component);
        // Needs only addition and scaling, so it serves floats, vectors and colors: 2 to 6 at t =
        // 0.25 gives 1.5 + 1.5 = 3.
        return [=](float t) { std::invoke(set, *component, from * (1 - t) + to * t); };
    };
    // The target becomes the scene object, so `Tweens::Kill` with that object finds this tween;
    // the component stays the subject.
    return TweenScheduler::Start(component, seconds, begin).SetTarget(&component->Object());
}

float AnchoredY(const RectTransform& rect) { return rect.AnchoredPosition().y; }
// Takes the present x at each write, so another tween may move it meanwhile.
void SetAnchoredY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }

float Alpha(const Graphic& graphic) { return graphic.GetColor().a; }
void SetAlpha(Graphic& graphic, float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }

}  // namespace

Tween Tweens::AnchoredMove(RectTransform* rect, Vector2 to, float seconds) {
    return Animate(rect, to, seconds, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Tween Tweens::AnchoredMoveY(RectTransform* rect, float y, float seconds) {
    return Animate(rect, y, seconds, AnchoredY, SetAnchoredY);
}

Tween Tweens::Fade(CanvasGroup* group, float alpha, float seconds) {
    return Animate(group, alpha, seconds, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Tween Tweens::Fade(Graphic* graphic, float alpha, float seconds) {
    return Animate(graphic, alpha, seconds, Alpha, SetAlpha);
}

Tween Tweens::Tint(Graphic* graphic, Color to, float seconds) {
    return Animate(graphic, to, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween Tweens::Fill(Image* image, float amount, float seconds) {
    return Animate(image, amount, seconds, &Image::FillAmount, &Image::SetFillAmount);
}
