/*
 * Elapsed time comes from the monotonic steady clock and dates from the system clock, so a change
 * of the calendar does not disturb the running time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : _start(SteadySeconds()) {}

double SystemClock::Seconds() const { return SteadySeconds() - _start; }

DateTime SystemClock::UtcDate() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

DateTime SteppedClock::UtcDate() const { return _start.AddSeconds(_seconds); }

// Moves the date of second 0 back by the time already run: at 10 seconds, setting 12:00:00 stores
// 11:59:50, and `UtcDate` gives 12:00:00.
void SteppedClock::SetUtcDate(DateTime date) { _start = date.AddSeconds(-_seconds); }
