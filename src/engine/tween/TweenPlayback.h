#pragma once

#include "engine/core/EngineObject.h"
#include "engine/tween/Tween.h"

struct TweenSettings {
    TweenEase ease = TweenEase::OutQuad;
    float delay = 0;
    int loopCount = 1;
    TweenLoop loop = TweenLoop::Restart;
    bool isUnscaled = false;
    ObjectHandle target;
    ObjectHandle owner;
};

struct TweenCallbacks {
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    Tween::Callback onKill;
};

/// The clock of one tween: its delay, loops, ease and callbacks. Any callback may end the tween or destroy its target.
class TweenPlayback {
public:
    explicit TweenPlayback(float seconds);
    virtual ~TweenPlayback() = default;

    bool IsActive() const { return !_hasEnded && !IsOrphaned(); }
    virtual bool IsOrphaned() const;
    virtual bool HasTarget(ObjectHandle target) const { return settings.target == target; }

    /// With the delay and every loop.
    float TotalDuration() const;

    void Advance(float deltaTime) { Seek(_elapsed + deltaTime); }
    /// Goes to a time that includes the delay. After the end it only shows the value of that time.
    void Seek(float time);
    void Complete();
    virtual void Kill();
    void Rewind();
    void Reverse();

    TweenSettings settings;
    TweenCallbacks callbacks;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    virtual void Apply(float progress) = 0;

    static bool IsGone(ObjectHandle handle) { return handle != ObjectHandle{} && !handle.IsAlive(); }

    /// Of one loop.
    float _duration;

private:
    void Start();
    float ProgressAt(float time) const;
    void Raise(const Tween::Callback& callback) const;

    float _elapsed = 0;
    bool _isReversed = false;
    /// The start value has been read.
    bool _hasBegun = false;
    bool _hasEnded = false;
};
