#include "foundation/math/Decimal.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace {

bool TakeMinus(std::string_view& text) {
    const bool isMinus = text.starts_with('-');
    if (isMinus || text.starts_with('+')) text.remove_prefix(1);
    return isMinus;
}

bool IsAllDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

std::optional<int> ParseExponent(std::string_view text) {
    const bool isNegative = TakeMinus(text);
    int16_t exponent = 0;
    if (!IsAllDigits(text) || std::from_chars(text.begin(), text.end(), exponent).ec != std::errc()) return {};
    return isNegative ? -exponent : exponent;
}

/// The first `count` digits, rounded half up by the one that follows. None when they exceed 96 bits.
std::optional<Decimal::Digits> LeadingDigits(std::string_view digits, ptrdiff_t count) {
    Decimal::Digits value = 0;
    for (ptrdiff_t i = 0; i < count && value <= Decimal::kMaxDigits; ++i) value = value * 10 + (digits[i] - '0');
    if (count >= 0 && count < std::ssize(digits) && digits[count] >= '5') ++value;
    if (value > Decimal::kMaxDigits) return {};
    return value;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const std::string plain = Text::Replace(NumberText::PlainAmount(text), ",", "");
    text = plain;
    const bool isNegative = TakeMinus(text);
    const size_t exponentAt = text.find_first_of("eE");
    const auto exponent = exponentAt == text.npos ? 0 : ParseExponent(text.substr(exponentAt + 1));
    std::string digits(text.substr(0, exponentAt));
    const auto wholeCount = static_cast<ptrdiff_t>(std::min(digits.find('.'), digits.size()));
    digits.erase(wholeCount, 1);
    if (!exponent || !IsAllDigits(digits)) return {};

    const ptrdiff_t pointAt = wholeCount + *exponent;
    if (pointAt > std::ssize(digits)) digits.resize(pointAt, '0');
    for (int scale = std::min<ptrdiff_t>(std::ssize(digits) - pointAt, kMaxScale); scale >= 0; --scale) {
        if (const auto value = LeadingDigits(digits, pointAt + scale)) return Decimal{*value, scale, isNegative};
    }
    return {};
}

std::string Decimal::ToString() const {
    std::string text = fmt::format("{:0{}}", digits, scale + 1);
    if (scale > 0) text.insert(text.size() - scale, 1, '.');
    return isNegative && digits != 0 ? "-" + text : text;
}
