#pragma once

#include <memory>

#include "engine/core/EngineObject.h"
#include "engine/core/PoolAllocator.h"
#include "engine/tween/MotionPlayback.h"
#include "engine/tween/Tween.h"

/// Owns the running tweens.
namespace TweenScheduler {

void Add(std::shared_ptr<TweenPlayback> tween);

/// Starts a tween of `subject`, which may be null. `begin` reads the start value once the delay is over, and gives the
/// motion: a callable that shows an eased progress, where 0 is the start value and 1 the end value. Neither is called
/// after the subject's destruction, so they may keep a raw pointer to it.
template <class Begin>
Tween Start(const EngineObject* subject, float seconds, Begin begin) {
    const ObjectHandle handle = subject ? subject->Handle() : ObjectHandle{};
    auto tween = std::allocate_shared<MotionPlayback<Begin>>(PoolAllocator<MotionPlayback<Begin>>(), handle, seconds,
                                                             std::move(begin));
    Add(tween);
    return Tween(std::move(tween));
}

void Remove(const TweenPlayback& tween);

/// Tweens started during a step wait for the next.
void Step();
void Clear();

}  // namespace TweenScheduler
