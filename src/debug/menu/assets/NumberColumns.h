#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace AssetLogger {

using DFormatNumber = std::function<std::string(int64_t)>;
using DFormatString = std::function<std::string(const std::string&)>;

inline std::string DontFormatNumber(int64_t number) { return std::to_string(number); }
inline std::string DontFormatString(const std::string& text) { return text; }

/// `formatString` pads the number's text, with its sign. An empty function formats nothing.
std::string GetNumberString(int64_t number, DFormatNumber formatNumber, DFormatString formatString, bool asDiff);
/// Signed, and in a colour tag: red for more, grey for the same, white for less.
std::string FormatNumberAsDiff(int64_t number, const DFormatNumber& formatNumber, const DFormatString& formatString);

/// The columns that a report's summary and its entries share.
std::string CountColumn(int64_t count, std::string_view suffix, bool asDiff);
std::string MemoryColumn(int64_t bytes, bool asDiff);

}  // namespace AssetLogger
