/*
 * Converts numbers to text and back without consulting the locale. Formatting by a pattern first
 * reads the pattern into a picture, then rounds the value as a string of decimal digits, and last
 * cuts that string into whole and fraction. Parsing takes white space and the sign off first, and
 * gives nothing unless all the remaining text is used up. Amounts are rewritten into plain signed
 * form and then parsed like any other real number.
 */
#include "engine/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace NumberText {
namespace {

// Floats are widened to double before they are formatted, so the digit limit has to hide the noise
// this shows: 0.1f widens to about 0.10000000149, and 7 digits bring back 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string FormatNonFinite(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

std::string FormatGeneral(double value, int digits) {
    if (!std::isfinite(value)) return FormatNonFinite(value);
    // Negative zero also equals 0, so it loses its sign here; `FormatExact` keeps it.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

struct Picture {
    std::string_view prefix;
    std::string_view suffix;
    int minWhole = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool isGrouped = false;
};

std::optional<Picture> ReadStandardPattern(std::string_view pattern) {
    constexpr int kDefaultPlaces = 2;
    const char letter = Text::ToUpper(pattern.front());
    // Takes a letter and at most two digits: "F" gives 2 places and "N0" gives none. Text that
    // merely starts with such a letter, like "Fx", fails the number parse and is read as a
    // picture. The pattern must not be empty, which `FormatPattern` sees to.
    if ((letter != 'F' && letter != 'N') || pattern.size() > 3) return std::nullopt;
    const std::optional<int> places = pattern.size() == 1 ? kDefaultPlaces : ParseInt(pattern.substr(1));
    if (!places || *places < 0) return std::nullopt;
    return Picture{.minWhole = 1, .minFraction = *places, .maxFraction = *places, .isGrouped = letter == 'N'};
}

Picture ReadPattern(std::string_view pattern) {
    if (const auto standard = ReadStandardPattern(pattern)) return *standard;
    const size_t start = std::min(pattern.find_first_of("0#."), pattern.size());
    const size_t end = std::min(pattern.find_first_not_of("0#.,", start), pattern.size());
    // Capping at `end` keeps a full stop in the suffix, as in "0 pts.", from counting as the
    // decimal point. For "#,##0.0#" the whole part is "#,##0" and the fraction "0#", which gives
    // at least 1 whole digit, 1 to 2 places, and groups.
    const size_t point = std::min(pattern.find('.', start), end);
    const std::string_view whole = pattern.substr(start, point - start);
    const std::string_view fraction = Text::TrimStart(pattern.substr(point, end - point), ".");
    return {.prefix = pattern.substr(0, start),
            .suffix = pattern.substr(end),
            .minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minFraction = static_cast<int>(Text::TrimEnd(fraction, "#").size()),
            .maxFraction = static_cast<int>(fraction.size()),
            .isGrouped = Text::Contains(whole, ",")};
}

/// The digits of `value` times 10^places. Rounding the decimal digits, not the binary value, makes 2.675 a half.
std::string ScaledDigits(double value, int significantDigits, int places) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t exponentAt = scientific.find('e');
    // Counts the digits that stay, up to the last wanted place. 2.675 to 2 places has exponent 0,
    // so 0 + 1 + 2 = 3. A negative count means the value is below a tenth of the last place and
    // rounds to nothing.
    const int kept = *ParseInt(scientific.substr(exponentAt + 1)) + 1 + places;
    if (kept < 0) return "";
    // The extra "0" in front gives a carry somewhere to go: 9.999 to 2 places goes from "09999" to
    // "0999" with a carry, and then to "1000". It also ends the carry loop, since it is never a 9.
    std::string digits = "0" + scientific.substr(0, exponentAt).erase(1, 1);
    // Keeps the leading zero and one digit past the last place, which alone decides the rounding.
    // Large values are filled up with zeros.
    digits.resize(kept + 2, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return std::string(Text::TrimStart(digits, "0"));
}

std::string FormatPattern(double value, int significantDigits, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(value)) return FormatGeneral(value, significantDigits);
    const Picture picture = ReadPattern(pattern);
    const std::string scaled = ScaledDigits(value, significantDigits, picture.maxFraction);
    // Padding to at least `maxFraction` digits keeps the subtraction below from wrapping. 0.05 by
    // "0.00" gives "5", padded to "005", and splits into "0" and "05".
    std::string whole = Text::PadLeft(scaled, picture.minWhole + picture.maxFraction, '0');
    const size_t point = whole.size() - picture.maxFraction;
    // Drops all trailing zeros, then puts back those the picture insists on: "50" becomes "5" for
    // "0.0#", and "50" again for "0.00".
    const std::string fraction = Text::PadRight(Text::TrimEnd(whole.substr(point), "0"), picture.minFraction, '0');
    whole.resize(point);
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (size_t at = point; picture.isGrouped && at > 3; at -= 3) whole.insert(at - 3, 1, ',');
    // `scaled` is empty when the value rounds to zero, so -0.001 by "0.00" gives "0.00" with no
    // minus. The sign goes before the prefix.
    return fmt::format("{}{}{}{}{}{}", value < 0 && !scaled.empty() ? "-" : "", picture.prefix, whole,
                       fraction.empty() ? "" : ".", fraction, picture.suffix);
}

/// True for a minus.
bool TakeSign(std::string_view& text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    return isNegative;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Text::Trim(text);
    // `from_chars` refuses a leading plus, so it is dropped here, but only before a digit; "+-5"
    // stays invalid.
    if (text.size() > 1 && text[0] == '+' && Text::IsDigit(text[1])) text.remove_prefix(1);
    T value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseMagnitude(std::string_view text) {
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    // Refuses a second sign, and the spellings of infinity and NaN that `from_chars` would take by
    // itself.
    if (text.empty() || !(Text::IsDigit(text[0]) || text[0] == '.')) return std::nullopt;
    const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    // Commas go from the whole part only, wherever they stand: "1,234.5" becomes "1234.5", while
    // "1.5,0" keeps its comma and is refused below.
    const std::string plain = Text::Replace(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));
    T value;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size()) return std::nullopt;
    if (error == std::errc{}) return value;
    // Out of range covers both ends. The sign is already gone, so a minus can only belong to the
    // exponent: "1e-400" gives 0 and "1e400" nothing.
    const bool isTooSmall = Text::Contains(plain, "-");
    return isTooSmall ? std::optional<T>(0) : std::nullopt;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Text::Trim(text);
    const bool isNegative = TakeSign(text);
    const std::optional<T> magnitude = ParseMagnitude<T>(text);
    return magnitude && isNegative ? -*magnitude : magnitude;
}

}  // namespace

std::string Format(float value) { return FormatGeneral(value, kFloatDigits); }

std::string Format(double value) { return FormatGeneral(value, kDoubleDigits); }

std::string FormatExact(float value) {
    return std::isfinite(value) ? Text::ToUpper(fmt::format("{}", value)) : FormatNonFinite(value);
}

std::string FormatExact(double value) {
    return std::isfinite(value) ? Text::ToUpper(fmt::format("{}", value)) : FormatNonFinite(value);
}

std::string Format(float value, std::string_view pattern) { return FormatPattern(value, kFloatDigits, pattern); }

std::string Format(double value, std::string_view pattern) { return FormatPattern(value, kDoubleDigits, pattern); }

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }

std::optional<int64_t> ParseLong(std::string_view text) { return ParseInteger<int64_t>(text); }

std::optional<uint64_t> ParseULong(std::string_view text) { return ParseInteger<uint64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<double> ParseAmount(std::string_view text) { return ParseDouble(PlainAmount(text)); }

std::string PlainAmount(std::string_view text) {
    const std::string plain = Text::Replace(text, "¤", "");
    text = Text::Trim(plain);
    // "(¤5)" has become "(5)" by now and turns into "-5". A sign inside the brackets gives two
    // signs, as in "--5", which `ParseAmount` then refuses.
    if (text.starts_with('(') && text.ends_with(')'))
        return fmt::format("-{}", Text::Trim(text.substr(1, text.size() - 2)));
    if (text.ends_with('-') || text.ends_with('+'))
        return fmt::format("{}{}", text.back(), text.substr(0, text.size() - 1));
    return std::string(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Text::Trim(text);
    if (Text::EqualsIgnoreCase(text, "true")) return true;
    if (Text::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace NumberText
