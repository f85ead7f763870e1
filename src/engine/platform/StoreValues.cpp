/*
 * Converts a stored value to an integer, a float or text, with a result only where the conversion
 * is exact. Each `Exactly` returns its own kind as it is and passes the other kinds to the helpers
 * or to a formatter. Text becomes a number only if printing that number gives the same text again.
 */
#include "engine/platform/StoreValues.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/NumberText.h"

namespace StoreValues {
namespace {

constexpr size_t kMaxQuotedLength = 40;
/// 2^31, the first float beyond the integers.
constexpr float kIntegersEnd = 2147483648.0f;

std::optional<int> IntegerOf(float number) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // range has to be tested before the cast, which is undefined for a float outside the integers:
    // -2147483648.0 passes, 2147483648.0 does not.
    if (!(number >= -kIntegersEnd && number < kIntegersEnd) || std::trunc(number) != number) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<int> IntegerOf(const std::string& text) {
    const std::optional<int> number = NumberText::ParseInt(text);
    // Even if "012" parses as 12, it is refused, because 12 prints as "12".
    return number && std::to_string(*number) == text ? number : std::nullopt;
}

std::optional<float> NumberOf(int integer) {
    const auto number = static_cast<float>(integer);
    // Compared as doubles, which hold every int and float exactly. 16777217 rounds to 16777216.0f
    // and so gives nothing; compared as floats, the two would seem equal.
    return static_cast<double>(number) == static_cast<double>(integer) ? std::optional(number) : std::nullopt;
}

std::optional<float> NumberOf(const std::string& text) {
    const std::optional<float> number = NumberText::ParseFloat(text);
    return number && NumberText::FormatExact(*number) == text ? number : std::nullopt;
}

}  // namespace

template <>
std::optional<int> Exactly(const StoreValue& value) {
    if (const int* integer = std::get_if<int>(&value)) return *integer;
    if (const float* number = std::get_if<float>(&value)) return IntegerOf(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return IntegerOf(*text);
    return std::nullopt;
}

template <>
std::optional<float> Exactly(const StoreValue& value) {
    if (const float* number = std::get_if<float>(&value)) return *number;
    if (const int* integer = std::get_if<int>(&value)) return NumberOf(*integer);
    if (const std::string* text = std::get_if<std::string>(&value)) return NumberOf(*text);
    return std::nullopt;
}

template <>
std::optional<std::string> Exactly(const StoreValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    if (const int* integer = std::get_if<int>(&value)) return std::to_string(*integer);
    if (const float* number = std::get_if<float>(&value)) return NumberText::FormatExact(*number);
    return std::nullopt;
}

std::string Describe(const StoreValue& value) {
    if (const int* integer = std::get_if<int>(&value)) return fmt::format("the integer {}", *integer);
    if (const float* number = std::get_if<float>(&value)) {
        return fmt::format("the number {}", NumberText::FormatExact(*number));
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        // Counted in bytes: 40 are shown whole, while 41 become the first 40 and "...".
        const bool isCut = text->size() > kMaxQuotedLength;
        return fmt::format("the text \"{}{}\"", text->substr(0, kMaxQuotedLength), isCut ? "..." : "");
    }
    return "nothing";
}

}  // namespace StoreValues
