#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

/// Owns the running tweens.
namespace TweenScheduler {

/// Shows an eased progress: 0 is the start value and 1 the end value.
using Motion = std::function<void(float)>;

/// Starts a tween of `subject`, which may be null. `begin` reads the start value once the delay is over. Neither it nor
/// its motion is called after the subject's destruction, so they may keep a raw pointer to it.
Tween Start(const EngineObject* subject, float seconds, std::function<Motion()> begin);

void Add(std::shared_ptr<TweenPlayback> tween);
void Remove(const TweenPlayback& tween);

/// Tweens started during a step wait for the next.
void Step();
void Clear();

}  // namespace TweenScheduler
