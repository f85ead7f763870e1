/*
 * Maps linear progress to eased progress. Only the "in" curves are written out for sine, quad,
 * cubic and back; `Out` and `InOut` derive the others by mirroring them. `Eased` settles both ends
 * before it picks a curve, so the curves need not be exact there.
 */
#include "engine/tween/TweenEase.h"

#include <cmath>

#include "engine/core/Types.h"
#include "engine/math/Math.h"

namespace {

float SineIn(float t) { return 1 - std::cos(t * Math::kPi / 2); }
float QuadIn(float t) { return t * t; }
float CubicIn(float t) { return t * t * t; }

float BackIn(float t) {
    // With this value the curve dips to about -0.1 near t = 0.42 before it rises to 1.
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float ElasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    // A cosine that decays around 1: it first passes 1 at t = 0.075 and stands near 1.35 at 0.15.
    // At t = 1 it would give about 1.0005, which `Eased` replaces by 1.
    return 1 - std::exp2(-10 * t) * std::cos(t * Math::kTwoPi / kPeriod);
}

/// A fall from rest that takes one unit of time, then three rebounds, each half as long as the one before.
float BounceOut(float t) {
    // The fall and the rebounds last 1 + 1 + 0.5 + 0.25 = 2.75 units.
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float span = 1;
    // Finds the rebound and the time within it. For t = 0.8, time is 2.2, then 1.2 after the fall,
    // then 0.2 in the rebound of span 0.5, which gives 1 - 0.2 * 0.3 = 0.94.
    for (; time > span && span > 0.25f; span /= 2) time -= span;
    return 1 - time * (span - time);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

void Describe(EnumBuilder<TweenEase>& type) {
    type.Values({"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
                 "InOutCubic", "InBack", "OutBack", "OutElastic", "OutBounce", "Step"});
}

float Eased(TweenEase ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case TweenEase::Linear: return progress;
        case TweenEase::InSine: return SineIn(progress);
        case TweenEase::OutSine: return Out(SineIn, progress);
        case TweenEase::InOutSine: return InOut(SineIn, progress);
        case TweenEase::InQuad: return QuadIn(progress);
        case TweenEase::OutQuad: return Out(QuadIn, progress);
        case TweenEase::InOutQuad: return InOut(QuadIn, progress);
        case TweenEase::InCubic: return CubicIn(progress);
        case TweenEase::OutCubic: return Out(CubicIn, progress);
        case TweenEase::InOutCubic: return InOut(CubicIn, progress);
        case TweenEase::InBack: return BackIn(progress);
        case TweenEase::OutBack: return Out(BackIn, progress);
        case TweenEase::OutElastic: return ElasticOut(progress);
        case TweenEase::OutBounce: return BounceOut(progress);
        case TweenEase::Step: return 0;
    }
    return progress;
}
