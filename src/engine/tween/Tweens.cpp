/*
 * Makes the tweens for scene objects, plain values and sequences. Most of them pair a getter and
 * setter with a shape, a function from start value and progress to the value to show. The goal is
 * captured when the tween is made, and the start value only when `TweenScheduler::Start` calls the
 * outer lambda, after the delay. Progress may leave the range from 0 to 1 under back and elastic
 * eases, so shapes must cope with that.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PoolAllocator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/SequencePlayback.h"
#include "engine/tween/TweenScheduler.h"

namespace {

/// Tweens one property of an object along `shape(start value, progress)`.
template <auto Get, auto Set, class Shape>
Tween Animate(SceneObject* object, float seconds, Shape shape) {
    // The lambdas below use the object unchecked, so null has to stop here.
    if (!object) return {};
    // The outer lambda reads the start value, and the inner one that it returns is called with
    // each eased progress.
    return TweenScheduler::Start(object, seconds, [object, shape] {
        return [object, shape, start = (object->*Get)()](float t) { (object->*Set)(shape(start, t)); };
    });
}

template <class Shape>
Tween AnimatePosition(SceneObject* object, float seconds, Shape shape) {
    return Animate<&SceneObject::Position, &SceneObject::SetPosition>(object, seconds, shape);
}

template <class Shape>
Tween AnimateLocalPosition(SceneObject* object, float seconds, Shape shape) {
    return Animate<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, seconds, shape);
}

template <class Shape>
Tween AnimateLocalRotation(SceneObject* object, float seconds, Shape shape) {
    return Animate<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(object, seconds, shape);
}

template <class Shape>
Tween AnimateScale(SceneObject* object, float seconds, Shape shape) {
    return Animate<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, seconds, shape);
}

auto Line(Vector3 to) {
    // Returns the goal itself at 1, as interpolation could miss it by a rounding error. Unclamped,
    // so that an ease may overshoot.
    return [to](Vector3 from, float t) { return t == 1 ? to : Vector3::LerpUnclamped(from, to, t); };
}

auto Turn(Quaternion to) {
    return [to](Quaternion from, float t) { return Quaternion::SlerpUnclamped(from, to, t); };
}

auto Arcs(Vector3 to, float height, int jumps) {
    // Adds a parabola per jump to the straight line. With 2 jumps of height 3, t = 0.25 is the
    // middle of the first jump and adds 4 * 3 * 0.5 * 0.5 = 3; at 0.5 and at 1 the object is back
    // on the line. Taking the floor keeps `arc` from 0 to 1 even when t overshoots, and a count
    // below 1 becomes 1.
    return [line = Line(to), height, count = static_cast<float>(std::max(jumps, 1))](Vector3 from, float t) {
        const float arc = t * count - std::floor(t * count);
        return line(from, t) + Vector3::Up() * (4 * height * arc * (1 - arc));
    };
}

/// Goes from 0 to 1, swings ever less to either side, and ends on 0.
class Swing {
public:
    Swing(float seconds, PunchShape shape)
        : _count(std::max(2, Math::TruncateToInt(static_cast<float>(shape.vibrato) * seconds))),
          _elasticity(Math::Clamp01(shape.elasticity)) {}

    float operator()(float progress) const {
        const float position = Math::Clamp01(progress) * static_cast<float>(_count);
        // At progress 1 the position equals the count; the limit keeps it in the last swing with
        // fraction 1, which ends on the final peak of 0.
        const int swing = std::min(static_cast<int>(position), _count - 1);
        const float fraction = Eased(TweenEase::OutSine, position - static_cast<float>(swing));
        return Math::Lerp(Peak(swing), Peak(swing + 1), fraction);
    }

private:
    // Odd peaks go with the punch and even ones against it, scaled by elasticity. For 5 swings and
    // elasticity 1 they are 0, 1, -0.8, 0.6, -0.4, 0; with elasticity 0 nothing passes beyond
    // rest.
    float Peak(int index) const {
        if (index == 0 || index == _count) return 0;
        const float size = 1 - static_cast<float>(index - 1) / static_cast<float>(_count);
        return index % 2 == 1 ? size : -size * _elasticity;
    }

    int _count;
    float _elasticity;
};

auto Punch(Vector3 punch, Swing swing) {
    return [punch, swing](Vector3 rest, float t) { return rest + punch * swing(t); };
}

}  // namespace

// It has no target, so `Tweens::Kill` finds it only after a `SetTarget`.
Tween Tweens::Value(float from, float to, float seconds, std::function<void(float)> set) {
    return TweenScheduler::Start(nullptr, seconds, [from, to, set = std::move(set)] {
        // The setter stays in the tween, beside its motion.
        return [from, to, set = &set](float t) { (*set)(std::lerp(from, to, t)); };
    });
}

Tween Tweens::Move(SceneObject* object, Vector3 to, float seconds) {
    return AnimatePosition(object, seconds, Line(to));
}

Tween Tweens::MoveY(SceneObject* object, float y, float seconds) {
    return AnimatePosition(object, seconds, [object, y](Vector3 from, float t) {
        // Reads the position afresh each time, so that x and z stay free for other code or tweens
        // to change.
        Vector3 position = object->Position();
        position.y = std::lerp(from.y, y, t);
        return position;
    });
}

Tween Tweens::LocalMove(SceneObject* object, Vector3 to, float seconds) {
    return AnimateLocalPosition(object, seconds, Line(to));
}

Tween Tweens::Scale(SceneObject* object, Vector3 to, float seconds) { return AnimateScale(object, seconds, Line(to)); }

Tween Tweens::Rotate(SceneObject* object, Quaternion to, float seconds) {
    return Animate<&SceneObject::Rotation, &SceneObject::SetRotation>(object, seconds, Turn(to));
}

Tween Tweens::LocalRotate(SceneObject* object, Quaternion to, float seconds) {
    return AnimateLocalRotation(object, seconds, Turn(to));
}

Tween Tweens::LookAt(SceneObject* object, Vector3 point, float seconds) {
    if (!object) return {};
    return TweenScheduler::Start(object, seconds, [object, point] {
        const Quaternion from = object->Rotation();
        // The direction is taken once, when the delay is over; the turn does not follow an object
        // that moves later. An object standing on the point has no direction and keeps its
        // rotation.
        const Vector3 direction = (point - object->Position()).Normalized();
        const Quaternion to = direction == Vector3::Zero() ? from : Quaternion::LookRotation(direction);
        return [object, from, turn = Turn(to)](float t) { object->SetRotation(turn(from, t)); };
    });
}

Tween Tweens::Spin(SceneObject* object, Vector3 degrees, float seconds) {
    // Scales the angles and not a quaternion, so large turns survive: 720 degrees at t = 0.25 is a
    // half turn. Multiplying on the right turns about the object's own axes.
    return AnimateLocalRotation(object, seconds,
                                [degrees](Quaternion from, float t) { return from * Quaternion::Euler(degrees * t); });
}

Tween Tweens::Jump(SceneObject* object, Vector3 to, float height, int jumps, float seconds) {
    return AnimatePosition(object, seconds, Arcs(to, height, jumps));
}

Tween Tweens::LocalJump(SceneObject* object, Vector3 to, float height, int jumps, float seconds) {
    return AnimateLocalPosition(object, seconds, Arcs(to, height, jumps));
}

Tween Tweens::PunchScale(SceneObject* object, Vector3 punch, float seconds, PunchShape shape) {
    // Linear, because `Swing` already eases each swing; another ease would spread the swings
    // unevenly over the time.
    return AnimateScale(object, seconds, Punch(punch, {seconds, shape})).SetEase(TweenEase::Linear);
}

Tween Tweens::PunchPosition(SceneObject* object, Vector3 punch, float seconds, PunchShape shape) {
    return AnimateLocalPosition(object, seconds, Punch(punch, {seconds, shape})).SetEase(TweenEase::Linear);
}

Tween Tweens::PunchRotation(SceneObject* object, Vector3 degrees, float seconds, PunchShape shape) {
    const auto rock = [degrees, swing = Swing(seconds, shape)](Quaternion rest, float t) {
        // Rotations combine by multiplying, so this cannot use `Punch`, which adds.
        return rest * Quaternion::Euler(degrees * swing(t));
    };
    return AnimateLocalRotation(object, seconds, rock).SetEase(TweenEase::Linear);
}

TweenSequence Tweens::Sequence() {
    const auto sequence = std::allocate_shared<SequencePlayback>(PoolAllocator<SequencePlayback>());
    // The sequence is in the scheduler while still empty; the caller fills it through the returned
    // handle, which shares the playback.
    TweenScheduler::Add(sequence);
    return TweenSequence(sequence);
}
