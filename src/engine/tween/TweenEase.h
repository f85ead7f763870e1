#pragma once

template <class E>
class EnumBuilder;

enum class TweenEase {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    /// Holds the start until the very end.
    Step,
};

void Describe(EnumBuilder<TweenEase>& type);

/// Exactly 0 at 0 and 1 at 1; the back and elastic eases leave that range on the way.
float Eased(TweenEase ease, float progress);
