#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

template <class E>
class EnumBuilder;

/// Nothing here clamps `time`: callers keep it within the duration. Numbers and vectors overshoot with the curve;
/// colours and rotations stay between their ends.
namespace Easing {

enum class EaseType {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCircle,
    EaseOutCircle,
    EaseInOutCircle,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce
};

enum class FadeType { None, In, Out, InOut };

void Describe(EnumBuilder<EaseType>& type);
void Describe(EnumBuilder<FadeType>& type);

float Ease(EaseType easing, float time, float duration, float start, float end);
Vector2 Ease(EaseType easing, float time, float duration, Vector2 start, Vector2 end);
Vector3 Ease(EaseType easing, float time, float duration, Vector3 start, Vector3 end);
Vector4 Ease(EaseType easing, float time, float duration, Vector4 start, Vector4 end);
Color Ease(EaseType easing, float time, float duration, Color start, Color end);
Quaternion Ease(EaseType easing, float time, float duration, Quaternion start, Quaternion end);

/// Runs from `start` to `max` and back, `cycles` times. The fade scales the time fed to the curve, not the value.
/// Stays at `start` when a cycle has no positive length.
float Wave(EaseType easing, float time, float duration, float start, float max, int cycles, FadeType fade);
Vector2 Wave(EaseType easing, float time, float duration, Vector2 start, Vector2 max, int cycles, FadeType fade);
Vector3 Wave(EaseType easing, float time, float duration, Vector3 start, Vector3 max, int cycles, FadeType fade);
Vector4 Wave(EaseType easing, float time, float duration, Vector4 start, Vector4 max, int cycles, FadeType fade);
Color Wave(EaseType easing, float time, float duration, Color start, Color max, int cycles, FadeType fade);

float FadeMultiplier(FadeType fade, float time, float duration);

}  // namespace Easing
