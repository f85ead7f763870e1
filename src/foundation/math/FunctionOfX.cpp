/*
 * Evaluates a curve made of power terms and writes the same terms out as text. Evaluation takes
 * the slots in whatever order they stand and skips empty ones, while the text builder first sorts
 * the caller's span and stops at the first empty slot. Both choose between a term's whole-number
 * and float power by the same flag, so a change to that choice must reach both.
 */
#include "foundation/math/FunctionOfX.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "engine/core/NumberText.h"

namespace {

using Segment = FunctionOfX::FunctionSegment;

float PowerOf(const Segment& term) {
    return term._doUsePowerFloat ? term._powerFloat : static_cast<float>(term._powerInt);
}

float Raise(float x, const Segment& term) {
    // A negative x with a fractional power gives NaN, which then spreads through the whole sum in
    // Run.
    if (term._doUsePowerFloat) return std::pow(x, term._powerFloat);
    float product = 1;
    for (int i = 0; i < term._powerInt; ++i) product *= x;
    return product;
}

std::string TextOf(const Segment& term) {
    const float power = PowerOf(term);
    if (power == 0) return NumberText::Format(term._multiplier);
    const std::string text = term._multiplier == 1 ? "x" : NumberText::Format(term._multiplier) + "x";
    if (power == 1) return text;
    return text + "^" + (term._doUsePowerFloat ? NumberText::Format(power) : NumberText::Format(term._powerInt));
}

}  // namespace

void FunctionOfX::FunctionSegment::Describe(TypeBuilder<FunctionSegment>& type) {
    type.Field("_multiplier", &FunctionSegment::_multiplier)
        .Field("_powerInt", &FunctionSegment::_powerInt)
        .Field("_doUsePowerFloat", &FunctionSegment::_doUsePowerFloat)
        .Field("_powerFloat", &FunctionSegment::_powerFloat);
}

void FunctionOfX::Describe(TypeBuilder<FunctionOfX>& type) {
    type.Field("_segments", &FunctionOfX::_segments)
        .Field("_functionDescriptionString", &FunctionOfX::_functionDescriptionString);
}

float FunctionOfX::Run(float forX) const {
    float sum = 0;
    for (const Term& term : _segments) {
        if (term) sum += term->_multiplier * Raise(forX, *term);
    }
    return sum;
}

std::string FunctionOfX::MakeFunctionDescriptionString(std::span<Term> segments) {
    if (segments.empty()) return "0";
    // The sort gathers empty slots at the end, which is what lets the loop below stop at the first
    // one.
    std::ranges::sort(segments, [](const Term& a, const Term& b) { return sortSegmentByPower(a, b) < 0; });
    std::string text;
    for (size_t i = 0; i < segments.size() && segments[i]; ++i) {
        // A negative multiplier brings its own minus sign, so only the others need a plus, and the
        // leading term gets none.
        if (i > 0 && segments[i]->_multiplier >= 0) text += "+ ";
        text += TextOf(*segments[i]);
        if (i + 1 < segments.size()) text += ' ';
    }
    return text;
}

int FunctionOfX::sortSegmentByPower(const Term& a, const Term& b) {
    // With `a` empty and `b` filled this is 1 - 0 = 1, so `a` goes later; two empty slots tie at
    // 0.
    if (!a || !b) return b.has_value() - a.has_value();
    // The operands are swapped to put high powers first: 2 against 1 compares 1 with 2, giving -1.
    // A weak order also gives NaN a fixed place, which std::sort needs from its comparison.
    const std::weak_ordering order = std::weak_order(PowerOf(*b), PowerOf(*a));
    return (order > 0) - (order < 0);
}
