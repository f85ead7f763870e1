/*
 * Counts frames until the period has passed by the wall clock, then divides the count by the set
 * period: 31 frames at 0.5 seconds read as 62.
 */
#include "debug/draw/FrameRateTracker.h"

#include "engine/core/Time.h"

namespace KorviEngine {

void FrameRateTracker::Reset() {
    _currentFps = 0;
    BeginPeriod();
}

void FrameRateTracker::Update() {
    ++_frameCounter;
    if (Time::RealNow() <= _nextMeasureTime) return;
    _currentFps = static_cast<float>(_frameCounter) / _measurePeriod;
    BeginPeriod();
}

void FrameRateTracker::BeginPeriod() {
    _frameCounter = 0;
    _nextMeasureTime = Time::RealNow() + _measurePeriod;
}

}  // namespace KorviEngine
