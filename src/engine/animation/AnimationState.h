#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/BoundProperty.h"

class AnimationClip;

/// Where one clip of an `Animation` stands. It lives as long as that component.
class AnimationState {
public:
    /// Has room for what the clip binds, so that binding makes none.
    explicit AnimationState(const AnimationClip& clip);

    const AnimationClip& Clip() const { return *_clip; }
    std::string_view Name() const;
    float Length() const;
    bool IsLooping() const;

    /// Negative plays backwards.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float NormalizedTime() const { return _time / Length(); }
    void SetNormalizedTime(float fraction) { _time = fraction * Length(); }

    /// Finds what the clip changes below `root` and notes its rest values, unless that has been done.
    void Bind(SceneObject& root);
    void Apply() const;

    /// Whether a clip that does not loop has reached the end that it was heading for.
    bool IsOver() const;

private:
    const AnimationClip* _clip;
    float _speed = 1;
    float _time = 0;
    /// One for each track of the clip.
    std::vector<BoundProperty> _properties;
};
