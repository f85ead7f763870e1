#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

/// A moment in the years 1 to 9999, in ticks of 100 ns from the start of year 1. It carries no time zone.
///
/// Patterns know yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, tt and one to seven f.
/// Text in single quotes, a character after a backslash and every other character stand for themselves.
struct DateTime {
    static constexpr std::string_view kGeneralPattern = "MM/dd/yyyy HH:mm:ss";
    static constexpr std::string_view kDatePattern = "MM/dd/yyyy";
    static constexpr std::string_view kHttpPattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    int64_t ticks = 0;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {3'652'059 * TimeSpan::kTicksPerDay - 1}; }
    static constexpr DateTime UnixEpoch() { return {719'162 * TimeSpan::kTicksPerDay}; }

    /// Raises ArgumentError for a moment that the calendar does not have.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> TryFrom(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads month/day/year or year-month-day, with or without a time of day, or the HTTP form.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    std::string ToString(std::string_view pattern = kGeneralPattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    constexpr int DayOfWeek() const { return (TimeSpan{ticks}.Days() + 1) % 7; }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return {ticks - TimeOfDay().ticks}; }

    /// Moving a moment out of the calendar raises ArgumentError.
    friend DateTime operator+(DateTime moment, TimeSpan span);
    friend DateTime operator-(DateTime moment, TimeSpan span) { return moment + -span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks} - TimeSpan{b.ticks}; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    constexpr auto operator<=>(const DateTime&) const = default;
};
