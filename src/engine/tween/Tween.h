#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenEase.h"

class EngineObject;
class TweenPlayback;

enum class TweenLoop { Restart, Yoyo };

void Describe(EnumBuilder<TweenLoop>& type);

/// A handle to a tween made by `Tweens::`. The tween runs whether or not the handle is kept, also while its target is
/// inactive; when its target or owner is destroyed it ends without any callback. An empty handle ignores every call.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenPlayback> playback) : _playback(std::move(playback)) {}

    /// OutQuad unless set; punches, paths and sequences are Linear.
    Tween SetEase(TweenEase ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, TweenLoop loop = TweenLoop::Restart) const;
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// Jumps to the end value now, and plays from there to the present one.
    Tween Reverse() const;
    /// What `Tweens::Kill` and `Tweens::IsTweening` find the tween by.
    Tween SetTarget(const EngineObject* target) const;
    /// For callbacks that use an object which may go before the target does.
    Tween SetOwner(const EngineObject* owner) const;

    /// Runs once the delay is over, which is also when the start value is read.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// The tween is no longer active when this runs.
    Tween OnComplete(Callback callback) const;
    /// Runs when the tween is killed, and also after its completion.
    Tween OnKill(Callback callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Stops where it stands.
    void Kill() const;
    /// Jumps to the end, with the callbacks. An endless tween is killed.
    void Complete() const;
    /// Kills the tween and puts back the value that it found, also after it has completed.
    void Rewind() const;

protected:
    friend class TweenSequence;
    std::shared_ptr<TweenPlayback> _playback;
};

/// Plays tweens on one time line. It takes them over, and answers for all their targets: killing the tweens of any of
/// these kills the whole sequence. Set a tween up before adding it.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Starts after all that the sequence holds so far.
    TweenSequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
};
