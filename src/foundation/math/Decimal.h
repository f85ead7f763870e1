#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// An exact decimal number: a 96-bit integer divided by a power of ten. The scale is part of the value, so 1.50
/// stays 1.50.
struct Decimal {
    __extension__ using Digits = unsigned __int128;
    static constexpr int kMaxScale = 28;
    static constexpr Digits kMaxDigits = (Digits{1} << 96) - 1;

    /// Reads what `NumberText::ParseAmount` does. Fraction digits that do not fit are rounded off; a number too large
    /// is none.
    static std::optional<Decimal> Parse(std::string_view text);
    /// Never uses an exponent.
    std::string ToString() const;

    bool operator==(const Decimal&) const = default;

    Digits digits = 0;
    int scale = 0;
    bool isNegative = false;
};
