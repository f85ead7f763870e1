/*
 * Forwards calls on a tween handle to the playback that it shares with its copies. The setters are
 * const because they change the playback and not the handle, and they return a copy so that calls
 * can be chained; dropping that result loses nothing. Settings go straight into the playback's
 * fields, where its next seek reads them, while `Reverse`, `Kill`, `Complete` and `Rewind` act on
 * the playback at once.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Types.h"
#include "engine/tween/SequencePlayback.h"

namespace {

// A null object gives the default handle, which `TweenPlayback::IsGone` never reports as gone, so
// setting a null target or owner clears it instead of ending the tween.
ObjectHandle HandleOf(const EngineObject* object) { return object ? object->Handle() : ObjectHandle{}; }

}  // namespace

void Describe(EnumBuilder<TweenLoop>& type) { type.Values({"Restart", "Yoyo"}); }

Tween Tween::SetEase(TweenEase ease) const {
    if (_playback) _playback->settings.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_playback) _playback->settings.delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, TweenLoop loop) const {
    if (!_playback) return *this;
    // Any negative count means endless, and 0 still plays once: -5 becomes `kForever`, 0 becomes 1
    // and 3 stays 3.
    _playback->settings.loopCount = count < 0 ? kForever : std::max(count, 1);
    _playback->settings.loop = loop;
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (_playback) _playback->settings.isUnscaled = unscaled;
    return *this;
}

Tween Tween::Reverse() const {
    if (_playback) _playback->Reverse();
    return *this;
}

Tween Tween::SetTarget(const EngineObject* target) const {
    if (_playback) _playback->settings.target = HandleOf(target);
    return *this;
}

Tween Tween::SetOwner(const EngineObject* owner) const {
    if (_playback) _playback->settings.owner = HandleOf(owner);
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (_playback) _playback->callbacks.onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (_playback) _playback->callbacks.onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (_playback) _playback->callbacks.onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    if (_playback) _playback->callbacks.onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return _playback && _playback->IsActive(); }

// A callback may overwrite this very handle, so these three work on a copy of it.
void Tween::Kill() const {
    if (const auto playback = _playback) playback->Kill();
}

void Tween::Complete() const {
    if (const auto playback = _playback) playback->Complete();
}

void Tween::Rewind() const {
    if (const auto playback = _playback) playback->Rewind();
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    // The cast gives null both for an empty handle and for a playback that is not a sequence, and
    // the call is then ignored. The sequence gets the playback itself, not a copy of it.
    if (auto* sequence = dynamic_cast<SequencePlayback*>(_playback.get())) sequence->Append(tween._playback);
    return *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (auto* sequence = dynamic_cast<SequencePlayback*>(_playback.get())) sequence->Join(tween._playback);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (auto* sequence = dynamic_cast<SequencePlayback*>(_playback.get())) sequence->AppendInterval(seconds);
    return *this;
}
