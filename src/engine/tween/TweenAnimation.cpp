/*
 * Builds a tween from fields set in content and plays it on the component's own object or on
 * another. `Play` leads to `Restart`, which rewinds the last tween, has `Make` choose the `Tweens`
 * call for the kind, and then applies the settings that all kinds share. The handle in `_tween` is
 * kept after completion, since `Rewind` needs it to put the found value back.
 */
#include "engine/tween/TweenAnimation.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

template <class T>
T* Required(SceneObject& target) {
    // A missing component is an error in the content, so it throws with the object's path and does
    // not leave a tween that silently does nothing.
    if (T* component = target.GetComponent<T>()) return component;
    throw ContentError(target.Path() + " has no " + TypeOf<T>().name + " to tween");
}

Tween Fade(SceneObject& target, float alpha, float seconds) {
    // A canvas group wins over a graphic on the same object; the graphic is required only when
    // there is no group.
    if (auto* group = target.GetComponent<CanvasGroup>()) return Tweens::Fade(group, alpha, seconds);
    return Tweens::Fade(Required<Graphic>(target), alpha, seconds);
}

}  // namespace

void Describe(EnumBuilder<TweenAnimation::Kind>& type) {
    // The names stand in the order of the enumerators, so a new kind goes to the same place in
    // both lists.
    type.Values({"Move", "Rotate", "Scale", "PunchPosition", "PunchRotation", "PunchScale", "AnchoredMove", "Fade",
                 "Tint", "Fill"});
}

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    type.Field("_kind", &TweenAnimation::_kind)
        .Field("_target", &TweenAnimation::_target)
        .Field("_to", &TweenAnimation::_to)
        .Field("_value", &TweenAnimation::_value)
        .Field("_color", &TweenAnimation::_color)
        .Field("_relative", &TweenAnimation::_relative)
        .Field("_from", &TweenAnimation::_from)
        .Field("_duration", &TweenAnimation::_duration)
        .Field("_delay", &TweenAnimation::_delay)
        .Field("_ease", &TweenAnimation::_ease)
        .Field("_loops", &TweenAnimation::_loops)
        .Field("_loop", &TweenAnimation::_loop)
        .Field("_vibrato", &TweenAnimation::_vibrato)
        .Field("_elasticity", &TweenAnimation::_elasticity)
        .Field("_unscaledTime", &TweenAnimation::_unscaledTime)
        .Field("_playOnEnable", &TweenAnimation::_playOnEnable)
        .Field("_onComplete", &TweenAnimation::_onComplete)
        .Method("Play", &TweenAnimation::Play)
        .Method("Restart", &TweenAnimation::Restart)
        .Method("Complete", &TweenAnimation::Complete)
        .Method("Rewind", &TweenAnimation::Rewind);
}

void TweenAnimation::OnEnable() {
    if (_playOnEnable) Play();
}

void TweenAnimation::Play() {
    if (!IsPlaying()) Restart();
}

void TweenAnimation::Restart() {
    // Rewinding comes first, so that `Make` works from the original value. With a relative `_to`
    // of 10, a restart at 5 would otherwise aim at 15, and repeated plays would drift.
    Rewind();
    // A target that was set but is gone must not fall back to the component's own object, as an
    // unset one does.
    if (_target.IsStale()) return;
    _tween = Make(_target ? *_target : Object());
    // The owner guards the callback below: it captures `this`, and a playback whose owner is gone
    // raises nothing.
    _tween.SetOwner(this).SetDelay(_delay).SetLoops(_loops, _loop).SetUnscaledTime(_unscaledTime);
    _tween.OnComplete([this] { _onComplete.Raise(); });
    if (_ease) _tween.SetEase(*_ease);
    // Reads the start value and shows the given one now, even when a delay is still to come.
    if (_from) _tween.Reverse();
}

// The member is emptied before the call, so a callback that looks at this component finds no
// tween, and a second rewind does nothing.
void TweenAnimation::Rewind() { std::exchange(_tween, {}).Rewind(); }

Tween TweenAnimation::Make(SceneObject& target) const {
    const PunchShape shape{_vibrato, _elasticity};
    switch (_kind) {
        // A relative goal is fixed here, from the present value, although the tween reads its
        // start value only after the delay.
        case Kind::Move: return Tweens::LocalMove(&target, Goal(target.LocalPosition()), _duration);
        case Kind::Rotate:
            // `Spin` scales the angles themselves, so a relative 720 degrees makes two full turns;
            // as a quaternion, 720 is the same orientation as 0.
            return _relative ? Tweens::Spin(&target, _to, _duration)
                             : Tweens::LocalRotate(&target, Quaternion::Euler(_to), _duration);
        case Kind::Scale: return Tweens::Scale(&target, Goal(target.LocalScale()), _duration);
        case Kind::PunchPosition: return Tweens::PunchPosition(&target, _to, _duration, shape);
        case Kind::PunchRotation: return Tweens::PunchRotation(&target, _to, _duration, shape);
        case Kind::PunchScale: return Tweens::PunchScale(&target, _to, _duration, shape);
        case Kind::AnchoredMove: {
            RectTransform* rect = Required<RectTransform>(target);
            return Tweens::AnchoredMove(rect, Goal(Vector3::FromXY(rect->AnchoredPosition())).XY(), _duration);
        }
        case Kind::Fade: return Fade(target, _value, _duration);
        case Kind::Tint: return Tweens::Tint(Required<Graphic>(target), _color, _duration);
        case Kind::Fill: return Tweens::Fill(Required<Image>(target), _value, _duration);
    }
    return {};
}
