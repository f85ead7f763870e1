/*
 * Holds the one record of frame times that the Time functions read. Advance moves it on by a
 * frame; TakePhysicsStep then answers true for each step due. Call it until it answers false,
 * since that last call also returns Delta to the frame's value.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"

namespace {

/// Keeps rounding from putting off a step that is exactly due.
constexpr double kStepTolerance = 1e-6;

FrameTimes gTimes;

}  // namespace

FrameTimes& FrameTimes::Current() { return gTimes; }

void FrameTimes::Advance(double clockSeconds) {
    // A clock that runs backwards counts as no time passed.
    const double elapsed = std::max(clockSeconds - lastClockSeconds, 0.0);
    // The cap comes before the scale: a 0.5 s frame at scale 2 adds 0.2 s of game time.
    const double scaled = std::min<double>(elapsed, Time::kMaxDelta) * scale;
    lastClockSeconds = clockSeconds;
    ++frameCount;
    unscaledDelta = static_cast<float>(elapsed);
    unscaledTime += elapsed;
    delta = static_cast<float>(scaled);
    gameTime += scaled;
}

bool FrameTimes::TakePhysicsStep() {
    // From 0, game time 0.05 allows steps to 0.02 and 0.04, then none.
    isInPhysicsStep = physicsTime + Time::kPhysicsStep <= gameTime + kStepTolerance;
    if (isInPhysicsStep) physicsTime += Time::kPhysicsStep;
    return isInPhysicsStep;
}

namespace Time {

float Delta() { return gTimes.isInPhysicsStep ? kPhysicsStep : gTimes.delta; }
float UnscaledDelta() { return gTimes.unscaledDelta; }
float Now() { return static_cast<float>(gTimes.gameTime); }
float UnscaledNow() { return static_cast<float>(gTimes.unscaledTime); }
double RealNow() { return Engine::Current().TimeSource().Seconds(); }
int FrameCount() { return gTimes.frameCount; }
float Scale() { return gTimes.scale; }
// NaN fails the comparison and becomes 0, as negative scales do.
void SetScale(float scale) { gTimes.scale = scale > 0 ? scale : 0; }

float PhysicsFraction() {
    return std::clamp(static_cast<float>(gTimes.gameTime - gTimes.physicsTime) / kPhysicsStep, 0.0f, 1.0f);
}

DateTime UtcDate() { return Engine::Current().TimeSource().UtcDate(); }
DateTime LocalDate() { return UtcDate() + UtcOffset(); }
TimeSpan UtcOffset() { return Engine::Current().TimeSource().UtcOffset(); }

}  // namespace Time
