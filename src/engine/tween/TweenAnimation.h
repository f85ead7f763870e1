#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

/// A tween set up in content. Disabling the component rewinds it.
class TweenAnimation : public Component {
public:
    enum class Kind {
        Move,
        Rotate,
        Scale,
        PunchPosition,
        PunchRotation,
        PunchScale,
        AnchoredMove,
        Fade,
        Tint,
        Fill,
    };

    static void Describe(TypeBuilder<TweenAnimation>& type);

    /// Starts from the beginning, unless it is playing.
    void Play();
    void Restart();
    /// Jumps to the end of a tween that is playing; an endless one stops.
    void Complete() { _tween.Complete(); }
    /// Stops, and puts back what the last `Play` found.
    void Rewind();
    bool IsPlaying() const { return _tween.IsActive(); }

private:
    void OnEnable() override;
    void OnDisable() override { Rewind(); }
    Tween Make(SceneObject& target) const;
    Vector3 Goal(Vector3 present) const { return _relative ? present + _to : _to; }

    Kind _kind = Kind::Move;
    /// Unset for the component's own object.
    Ref<SceneObject> _target;
    /// Each kind reads one of these three.
    Vector3 _to;
    float _value = 0;
    Color _color;
    bool _relative = false;
    /// Plays from the given value to the present one.
    bool _from = false;
    float _duration = 1;
    float _delay = 0;
    /// Unset for the kind's own.
    std::optional<TweenEase> _ease;
    int _loops = 1;
    TweenLoop _loop = TweenLoop::Restart;
    int _vibrato = PunchShape{}.vibrato;
    float _elasticity = PunchShape{}.elasticity;
    bool _unscaledTime = false;
    bool _playOnEnable = false;
    BoundEvent _onComplete;

    Tween _tween;
};

void Describe(EnumBuilder<TweenAnimation::Kind>& type);
