/*
 * Interpolates between timed keys: both readings get two neighbouring values and a fraction from
 * SpanAt, and differ only in how they blend them.
 */
#include "Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Key::seconds))
        throw std::invalid_argument("a curve needs keys in order of time");
}

float Curve::Linear(float seconds) const {
    const Span span = SpanAt(seconds);
    return std::lerp(span.from, span.to, span.fraction);
}

float Curve::Geometric(float seconds) const {
    const Span span = SpanAt(seconds);
    // Halfway between 100 and 400 this gives 200, where Linear gives 250. The equality test keeps
    // two zero keys from dividing 0 by 0.
    return span.from == span.to ? span.from : span.from * std::pow(span.to / span.from, span.fraction);
}

Curve::Span Curve::SpanAt(float seconds) const {
    // Keys at exactly `seconds` are passed over, so `next` is strictly later and the division
    // below is never by zero. Two keys at one time make a jump.
    const auto next = std::ranges::upper_bound(_keys, seconds, {}, &Key::seconds);
    if (next == _keys.begin()) return {next->value, next->value, 0};
    const Key& last = *(next - 1);
    if (next == _keys.end()) return {last.value, last.value, 0};
    return {last.value, next->value, (seconds - last.seconds) / (next->seconds - last.seconds)};
}
