/*
 * Turns counts of a unit into ticks, prints spans, and adds and subtracts them without wrapping.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/Errors.h"

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // Negated so that NaN, which fails every such comparison, is refused as well.
    if (!(std::abs(ticks) < 0x1p63)) throw ArgumentError(fmt::format("{} is not a usable length of time", count));
    return {std::llround(ticks)};
}

std::string TimeSpan::ToString() const {
    // The sign is written once, so the parts below drop theirs: -90.5 s gives "-00:01:30.5000000".
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const int64_t fraction = ticks % kTicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    TimeSpan sum;
    // Only operands of the same sign can overflow, so the sign of `b` tells which end was passed.
    if (__builtin_add_overflow(a.ticks, b.ticks, &sum.ticks)) return b.ticks > 0 ? TimeSpan::Max() : TimeSpan::Min();
    return sum;
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    TimeSpan rest;
    if (__builtin_sub_overflow(a.ticks, b.ticks, &rest.ticks)) return b.ticks < 0 ? TimeSpan::Max() : TimeSpan::Min();
    return rest;
}
