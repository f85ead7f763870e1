/*
 * Plays several tweens on one timeline. Adding a tween takes it from the scheduler and gives it a
 * start and an end; `Apply` then turns progress into a time and seeks the tweens that the step
 * touches. One orphaned tween makes the whole sequence count as orphaned.
 */
#include "engine/tween/SequencePlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/tween/TweenScheduler.h"

SequencePlayback::SequencePlayback() : TweenPlayback(0) { settings.ease = TweenEase::Linear; }

void SequencePlayback::Append(std::shared_ptr<TweenPlayback> tween) {
    // After tweens of 2 and 1 seconds, a joined one of 4 seconds also starts at 2, and the whole
    // lasts 6.
    _lastStart = _duration;
    Join(std::move(tween));
}

void SequencePlayback::Join(std::shared_ptr<TweenPlayback> tween) {
    if (!tween) return;
    const float end = _lastStart + tween->TotalDuration();
    if (std::isinf(end)) throw ArgumentError("An endless tween cannot be part of a sequence");
    // The sequence drives the tween from now on; left in the scheduler, it would be driven twice.
    TweenScheduler::Remove(*tween);
    _entries.push_back({std::move(tween), _lastStart, end});
    _duration = std::max(_duration, end);
}

void SequencePlayback::AppendInterval(float seconds) {
    // A tween joined after an interval starts together with the interval, not after it.
    _lastStart = _duration;
    _duration += std::max(0.f, seconds);
}

bool SequencePlayback::IsOrphaned() const {
    return TweenPlayback::IsOrphaned() ||
           std::ranges::any_of(_entries, [](const Entry& entry) { return entry.tween->IsOrphaned(); });
}

bool SequencePlayback::HasTarget(ObjectHandle target) const {
    return TweenPlayback::HasTarget(target) ||
           std::ranges::any_of(_entries, [target](const Entry& entry) { return entry.tween->HasTarget(target); });
}

void SequencePlayback::Kill() {
    for (size_t i = 0; i < _entries.size(); ++i) _entries[i].tween->Kill();
    TweenPlayback::Kill();
}

/// Visits the tweens that the step passes over in the order of travel, so that the last to touch a value is right.
void SequencePlayback::Apply(float progress) {
    const float time = progress * _duration;
    const float previous = std::exchange(_shownTime, time);
    const bool wasActive = IsActive();
    // Stops once something called on the way ends the sequence.
    for (size_t i = 0; i < _entries.size() && IsActive() == wasActive; ++i) {
        const Entry& entry = _entries[time >= previous ? i : _entries.size() - 1 - i];
        // A step from 1.8 to 2.3 brings a tween that spans 0 to 2 to its end, and one that spans 2
        // to 3 to 0.3.
        if (entry.start <= std::max(time, previous) && entry.end >= std::min(time, previous)) Show(entry, time);
    }
}

void SequencePlayback::Show(const Entry& entry, float time) {
    // The full length is passed as it is, so that rounding cannot leave the tween short of its
    // end. A step back past the start gives a negative time.
    entry.tween->Seek(time >= entry.end ? entry.tween->TotalDuration() : time - entry.start);
}
