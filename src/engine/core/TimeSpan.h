/*
 * Represents a duration as one signed 64-bit tick count, from which every component and total is
 * computed on request. The factories share FromUnits for rounding and range checks, and the
 * arithmetic operators build on the saturating + and -.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

/// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    // The span's whole state; two spans are equal exactly when their ticks are.
    int64_t ticks = 0;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Min() { return {INT64_MIN}; }
    static constexpr TimeSpan Max() { return {INT64_MAX}; }

    /// These raise ArgumentError for NaN and for a length that no span can hold.
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

    /// The span's components, as a clock would show them; each has the sign of the span.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    // Division truncates towards zero and the remainder keeps the sign, so -90 minutes shows as -1
    // hour and -30 minutes, and 36 hours as 1 day and 12 hours.
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    // The totals express the whole span in one unit, fractions included: -90 minutes is -1.5 total
    // hours. Beyond 2^53 ticks the conversion to double may round.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    /// Sums stop at Min and Max.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    // Going through the saturating subtraction makes the negation of Min come out as Max, where
    // negating the raw ticks would overflow.
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Rounds to the nearest tick, so 1.5 seconds becomes 15,000,000 ticks.
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);
};
