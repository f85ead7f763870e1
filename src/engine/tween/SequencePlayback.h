/*
 * Declares a tween made of other tweens, each with its place in seconds on a common timeline.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/PoolAllocator.h"
#include "engine/tween/TweenPlayback.h"

class SequencePlayback : public TweenPlayback {
public:
    SequencePlayback();

    void Append(std::shared_ptr<TweenPlayback> tween);
    void Join(std::shared_ptr<TweenPlayback> tween);
    void AppendInterval(float seconds);

    bool IsOrphaned() const override;
    bool HasTarget(ObjectHandle target) const override;
    void Kill() override;

private:
    struct Entry {
        std::shared_ptr<TweenPlayback> tween;
        float start;
        float end;
    };

    void Apply(float progress) override;
    static void Show(const Entry& entry, float time);

    std::vector<Entry, PoolAllocator<Entry>> _entries;
    // Where the next joined tween starts; `Append` and `AppendInterval` first move it to the
    // current end.
    float _lastStart = 0;
    /// Below 0 until the first step.
    float _shownTime = -1;
};
