/*
 * Converts between ticks and calendar fields by counting whole days from the first day of year 1,
 * with `std::chrono` supplying month lengths and leap years. Fields go in through `TryFrom`, which
 * `From` wraps with an exception, and come out through `CalendarDay`.
 */
#include "engine/core/DateTime.h"

#include <chrono>

#include "engine/core/Errors.h"

namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / 1 / 1;

std::chrono::year_month_day CalendarDay(DateTime moment) {
    return kFirstDay + std::chrono::days{TimeSpan{moment.ticks}.Days()};
}

bool IsWithin(int value, int min, int max) { return value >= min && value <= max; }

}  // namespace

std::optional<DateTime> DateTime::TryFrom(int year, int month, int day, int hour, int minute, int second) {
    // The ranges are checked first because the month and day of `std::chrono` hold only small
    // unsigned values; `ok()` then rejects days such as 30 February.
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31)) return std::nullopt;
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year{year} / month / day;
    if (!date.ok()) return std::nullopt;
    const int64_t days = (std::chrono::sys_days{date} - kFirstDay).count();
    // One day and one hour after the start of year 1 give (1 * 24 + 1) * 3600 = 90000 seconds,
    // then ticks.
    return DateTime{(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    if (const auto moment = TryFrom(year, month, day, hour, minute, second)) return *moment;
    throw ArgumentError("The calendar has no such date and time");
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }

DateTime operator+(DateTime moment, TimeSpan span) {
    const DateTime moved{(TimeSpan{moment.ticks} + span).ticks};
    // Subtraction of a span, `+=`, `AddSeconds` and `AddDays` all pass through this check.
    if (moved < DateTime::Min() || moved > DateTime::Max()) throw ArgumentError("The date lies outside the calendar");
    return moved;
}
