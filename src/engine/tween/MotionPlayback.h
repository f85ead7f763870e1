#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenPlayback.h"

/// A tween of one subject's value. `Reader` reads the start value once the delay is over and gives the motion, which
/// shows an eased progress. Both are kept here, so that a tween is one block of memory.
template <class Reader>
class MotionPlayback : public TweenPlayback {
public:
    MotionPlayback(ObjectHandle subject, float seconds, Reader reader)
        : TweenPlayback(seconds), _subject(subject), _reader(std::move(reader)) {
        settings.target = subject;
    }

    bool IsOrphaned() const override { return IsGone(_subject) || TweenPlayback::IsOrphaned(); }

private:
    void Begin() override { _motion.emplace(_reader()); }
    void Apply(float progress) override { (*_motion)(progress); }

    ObjectHandle _subject;
    Reader _reader;
    std::optional<std::invoke_result_t<Reader&>> _motion;
};
