/*
 * Holds the running tweens in one list and advances them once per step. Callbacks may add, remove
 * or kill tweens during a walk, so walks go by index up to the size at their start, and entries
 * are erased only in `DropEnded`, after the walk.
 */
#include "engine/tween/TweenScheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenPlayback.h"
#include "engine/tween/Tweens.h"

namespace {

/// Only a step's end shortens it, so walks by index are safe; a removed tween leaves a null until then.
std::vector<std::shared_ptr<TweenPlayback>> running;

bool IsRunningOn(const std::shared_ptr<TweenPlayback>& tween, ObjectHandle target) {
    return tween && tween->HasTarget(target) && tween->IsActive();
}

void ForEachOn(const EngineObject* target, void (TweenPlayback::*operation)()) {
    if (!target) return;
    const ObjectHandle handle = target->Handle();
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // The copy keeps the playback alive while its callbacks run, even if they null its entry
        // or make the list reallocate.
        if (IsRunningOn(running[i], handle)) std::invoke(operation, std::shared_ptr(running[i]));
    }
}

void Advance(TweenPlayback& tween, float deltaTime) {
    if (Log::Guard(EngineObject::Resolve(tween.settings.target), [&] { tween.Advance(deltaTime); })) return;
    // When the guard reports a failure, the callbacks are dropped first, so that the kill cannot
    // run `onKill`.
    tween.callbacks = {};
    tween.Kill();
}

/// Callbacks are dropped here, where none is running, because one may hold a handle to its own tween.
void DropEnded() {
    for (std::shared_ptr<TweenPlayback>& tween : running) {
        if (tween && !tween->IsActive()) std::exchange(tween, nullptr)->callbacks = {};
    }
    std::erase(running, nullptr);
}

}  // namespace

void TweenScheduler::Add(std::shared_ptr<TweenPlayback> tween) { running.push_back(std::move(tween)); }

void TweenScheduler::Remove(const TweenPlayback& tween) {
    const auto found = std::ranges::find(running, &tween, [](const auto& entry) { return entry.get(); });
    // Nulled and not erased, because a walk may be under way and erasing would shift the entries
    // it has yet to reach.
    if (found != running.end()) *found = nullptr;
}

void TweenScheduler::Step() {
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // A copy and not a reference, since a callback that starts a tween may reallocate the
        // list.
        const std::shared_ptr<TweenPlayback> tween = running[i];
        if (tween && tween->IsActive())
            Advance(*tween, tween->settings.isUnscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    DropEnded();
}

void TweenScheduler::Clear() { running.clear(); }

bool Tweens::IsTweening(const EngineObject* target) {
    // A null target is never tweening, although tweens without a target exist.
    return target &&
           std::ranges::any_of(running, [&](const auto& tween) { return IsRunningOn(tween, target->Handle()); });
}

void Tweens::Kill(const EngineObject* target) { ForEachOn(target, &TweenPlayback::Kill); }

void Tweens::Complete(const EngineObject* target) { ForEachOn(target, &TweenPlayback::Complete); }
