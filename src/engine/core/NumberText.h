#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text, the same in every locale: "." before the fraction and "," between groups.
namespace NumberText {

/// The general form: 7 significant digits for a float and 15 for a double, as "0.25", "1E+15", "1E-05", "NaN" or
/// "-Infinity".
std::string Format(float value);
std::string Format(double value);

/// Booleans read "True" and "False".
template <std::integral T>
std::string Format(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

/// The fewest digits that read back as the very same value.
std::string FormatExact(float value);
std::string FormatExact(double value);

/// Formats by a picture such as "0.0", "00", "0.##" or "#,##0", which may have text on either side, or by "F2" (fixed)
/// or "N2" (fixed, in groups). Halves round away from zero. An empty pattern gives the general form.
std::string Format(float value, std::string_view pattern);
std::string Format(double value, std::string_view pattern);

template <std::integral T>
std::string Format(T value, std::string_view pattern) {
    return Format(static_cast<double>(value), pattern);
}

/// Decimal digits with an optional sign, and white space around them. Nothing when out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<uint64_t> ParseULong(std::string_view text);

/// Also takes group separators, a fraction, an exponent, "NaN" and "Infinity". Nothing when too large for the type.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// As ParseDouble, and also takes a trailing sign, brackets for a negative value and the currency sign "¤".
std::optional<double> ParseAmount(std::string_view text);
/// Such an amount with its sign in front and no currency sign.
std::string PlainAmount(std::string_view text);

/// "true" or "false" in any letter case, with white space around it.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace NumberText
