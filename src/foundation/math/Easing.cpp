#include "foundation/math/Easing.h"

#include "engine/core/Types.h"

namespace Easing {
namespace {

using Math::Approximately;

constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45000002f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = 2.5949094f;

float Bounce(float u) {
    const auto arc = [u](float middle, float floor) { return 7.5625f * (u - middle) * (u - middle) + floor; };
    if (u < 0.36363637f) return arc(0, 0);
    if (u < 0.72727275f) return arc(0.54545456f, 0.75f);
    if (u < 0.90909094f) return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}

float EaseInBounce(float time, float duration) { return 1 - Bounce((duration - time) / duration); }

float EaseOutBounce(float time, float duration) { return Bounce(time / duration); }

float EaseInOutBounce(float time, float duration) {
    if (time < duration * 0.5f) return EaseInBounce(2 * time, duration) / 2;
    return EaseOutBounce(2 * time - duration, duration) / 2 + 0.5f;
}

float EaseInOutExpo(float time, float duration) {
    if (Approximately(time, 0)) return 0;
    if (Approximately(time, duration)) return 1;
    const float h = time / (duration * 0.5f) - 1;
    return h < 0 ? std::exp2(10 * h) / 2 : (2 - std::exp2(-10 * h)) / 2;
}

float Oscillation(float x, float duration, float relativePeriod) {
    const float period = duration * relativePeriod;
    return std::sin((x * duration - period / 4) * Math::kTwoPi / period);
}

float Elastic(EaseType easing, float time, float duration) {
    const float x = time / duration;
    if (Approximately(time, 0)) return 0;
    if (Approximately(x, 1)) return 1;
    if (easing == EaseType::EaseInElastic)
        return -std::exp2(10 * (x - 1)) * Oscillation(x - 1, duration, kElasticPeriod);
    if (easing == EaseType::EaseOutElastic) return std::exp2(-10 * x) * Oscillation(x, duration, kElasticPeriod) + 1;
    const float h = 2 * x - 1;
    const float swing = std::exp2(-10 * std::abs(h)) * Oscillation(h, duration, kElasticInOutPeriod) / 2;
    return h < 0 ? -swing : swing + 1;
}

float Back(float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); }

float Circle(float x) { return std::sqrt(1 - x * x); }

float CalculateTime(EaseType easing, float time, float duration) {
    using enum EaseType;
    const float x = time / duration;
    const float a = time / (duration * 0.5f);
    switch (easing) {
        case EaseIn: return x * x;
        case EaseOut: return -x * (x - 2);
        case EaseInOut: return a < 1 ? a * a / 2 : -((a - 1) * (a - 3) - 1) / 2;
        case EaseInSine: return 1 - std::cos(x * (Math::kPi / 2));
        case EaseOutSine: return std::sin(x * (Math::kPi / 2));
        case EaseInOutSine: return (1 - std::cos(x * Math::kPi)) / 2;
        case EaseInExpo: return Approximately(time, 0) ? 0 : std::exp2(10 * (x - 1));
        case EaseOutExpo: return Approximately(time, duration) ? 1 : 1 - std::exp2(-10 * x);
        case EaseInOutExpo: return Easing::EaseInOutExpo(time, duration);
        case EaseInCircle: return 1 - Circle(x);
        case EaseOutCircle: return Circle(x - 1);
        case EaseInOutCircle: return a < 1 ? (1 - Circle(a)) / 2 : (Circle(a - 2) + 1) / 2;
        case EaseInElastic:
        case EaseOutElastic:
        case EaseInOutElastic: return Elastic(easing, time, duration);
        case EaseInBack: return Back(x, kBackOvershoot);
        case EaseOutBack: return 1 - Back(1 - x, kBackOvershoot);
        case EaseInOutBack: return (a < 1 ? Back(a, kBackInOutOvershoot) : 2 - Back(2 - a, kBackInOutOvershoot)) / 2;
        case EaseInBounce: return Easing::EaseInBounce(time, duration);
        case EaseOutBounce: return Easing::EaseOutBounce(time, duration);
        case EaseInOutBounce: return Easing::EaseInOutBounce(time, duration);
        default: return x;
    }
}

/// Turns a time within the whole wave into the time and duration of one rising half cycle.
void WaveTransformTime(float& time, float& duration, int cycles, FadeType fade) {
    const float multiplier = FadeMultiplier(fade, time, duration);
    const float cycle = duration / static_cast<float>(cycles);
    if (time >= cycle) time = std::fmod(time, cycle);
    duration = cycle * 0.5f;
    time = multiplier * (time > duration ? cycle - time : time);
}

float WaveFraction(EaseType easing, float time, float duration, int cycles, FadeType fade) {
    if (cycles <= 0 || !(duration > 0) || std::isinf(time)) return 0;
    WaveTransformTime(time, duration, cycles, fade);
    return CalculateTime(easing, time, duration);
}

}  // namespace

void Describe(EnumBuilder<EaseType>& type) {
    type.Values({"Linear",           "EaseIn",         "EaseOut",         "EaseInOut",     "EaseInSine",
                 "EaseOutSine",      "EaseInOutSine",  "EaseInExpo",      "EaseOutExpo",   "EaseInOutExpo",
                 "EaseInCircle",     "EaseOutCircle",  "EaseInOutCircle", "EaseInElastic", "EaseOutElastic",
                 "EaseInOutElastic", "EaseInBack",     "EaseOutBack",     "EaseInOutBack", "EaseInBounce",
                 "EaseOutBounce",    "EaseInOutBounce"});
}

void Describe(EnumBuilder<FadeType>& type) { type.Values({"None", "In", "Out", "InOut"}); }

float Ease(EaseType easing, float time, float duration, float start, float end) {
    return Math::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector2 Ease(EaseType easing, float time, float duration, Vector2 start, Vector2 end) {
    return Vector2::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector3 Ease(EaseType easing, float time, float duration, Vector3 start, Vector3 end) {
    return Vector3::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector4 Ease(EaseType easing, float time, float duration, Vector4 start, Vector4 end) {
    return Vector4::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Color Ease(EaseType easing, float time, float duration, Color start, Color end) {
    return Color::Lerp(start, end, CalculateTime(easing, time, duration));
}

Quaternion Ease(EaseType easing, float time, float duration, Quaternion start, Quaternion end) {
    return Quaternion::Slerp(start, end, CalculateTime(easing, time, duration));
}

float Wave(EaseType easing, float time, float duration, float start, float max, int cycles, FadeType fade) {
    return Math::LerpUnclamped(start, max, WaveFraction(easing, time, duration, cycles, fade));
}

Vector2 Wave(EaseType easing, float time, float duration, Vector2 start, Vector2 max, int cycles, FadeType fade) {
    return Vector2::LerpUnclamped(start, max, WaveFraction(easing, time, duration, cycles, fade));
}

Vector3 Wave(EaseType easing, float time, float duration, Vector3 start, Vector3 max, int cycles, FadeType fade) {
    return Vector3::LerpUnclamped(start, max, WaveFraction(easing, time, duration, cycles, fade));
}

Vector4 Wave(EaseType easing, float time, float duration, Vector4 start, Vector4 max, int cycles, FadeType fade) {
    return Vector4::LerpUnclamped(start, max, WaveFraction(easing, time, duration, cycles, fade));
}

Color Wave(EaseType easing, float time, float duration, Color start, Color max, int cycles, FadeType fade) {
    return Color::Lerp(start, max, WaveFraction(easing, time, duration, cycles, fade));
}

float FadeMultiplier(FadeType fade, float time, float duration) {
    switch (fade) {
        case FadeType::In: return time / duration;
        case FadeType::Out: return 1 - time / duration;
        case FadeType::InOut: return 2 * time < duration ? 2 * time / duration : 2 - 2 * time / duration;
        default: return 1;
    }
}

}  // namespace Easing
