/*
 * Turns elapsed time into progress and callbacks for one tween. `Advance` and `Complete` both go
 * through `Seek`, which starts the tween after its delay, applies the value and then raises
 * callbacks. `Begin` runs at most once, before the first `Apply`.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Math.h"

TweenPlayback::TweenPlayback(float seconds) : _duration(std::max(0.f, seconds)) {}

bool TweenPlayback::IsOrphaned() const { return IsGone(settings.target) || IsGone(settings.owner); }

float TweenPlayback::TotalDuration() const {
    if (settings.loopCount == Tween::kForever) return Math::kInfinity;
    return settings.delay + _duration * static_cast<float>(settings.loopCount);
}

void TweenPlayback::Seek(float time) {
    _elapsed = time;
    if (!_hasEnded && time >= settings.delay) Start();
    if (!_hasBegun || IsOrphaned()) return;

    Apply(ProgressAt(time));
    if (_hasEnded || time < settings.delay) return;
    const bool isLastStep = time >= TotalDuration();
    // Set before the callbacks, so that they see an inactive tween and a `Kill` from one of them
    // cannot raise `onKill` twice.
    _hasEnded = isLastStep;
    Raise(callbacks.onUpdate);
    if (!isLastStep) return;
    Raise(callbacks.onComplete);
    Raise(callbacks.onKill);
}

void TweenPlayback::Start() {
    Raise(std::exchange(callbacks.onStart, nullptr));
    // `onStart` may have killed the tween, or `Reverse` may have begun it already.
    if (IsActive() && !std::exchange(_hasBegun, true)) Begin();
}

void TweenPlayback::Reverse() {
    if (!IsActive()) return;
    if (!std::exchange(_hasBegun, true)) Begin();
    _isReversed = true;
    Apply(1);
}

float TweenPlayback::ProgressAt(float time) const {
    float loop = static_cast<float>(settings.loopCount - 1);
    // The end is the last loop at 1; `modf` would give 0 of the next loop. Two yoyo loops thus end
    // on the way back, at progress 0.
    float fraction = 1;
    if (time < TotalDuration() && _duration > 0) {
        fraction = std::modf(std::max(0.f, time - settings.delay) / _duration, &loop);
    }
    const bool isOnWayBack = settings.loop == TweenLoop::Yoyo && std::fmod(loop, 2.f) == 1;
    const float progress = Eased(settings.ease, isOnWayBack ? 1 - fraction : fraction);
    return _isReversed ? 1 - progress : progress;
}

void TweenPlayback::Complete() {
    if (!IsActive()) return;
    if (std::isinf(TotalDuration())) {
        Kill();
    } else {
        Seek(TotalDuration());
    }
}

void TweenPlayback::Kill() {
    if (!std::exchange(_hasEnded, true)) Raise(callbacks.onKill);
}

void TweenPlayback::Rewind() {
    // Progress 0 is the value found at the start, whatever the ease or direction.
    if (_hasBegun && !IsOrphaned()) Apply(0);
    Kill();
}

void TweenPlayback::Raise(const Tween::Callback& callback) const {
    if (callback && !IsOrphaned()) callback();
}
