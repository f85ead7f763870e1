/*
 * Turns counts and byte sizes into right-aligned text for the asset reports. Both column functions
 * supply their own formatting and padding to GetNumberString, which either applies them plainly or
 * hands them on to FormatNumberAsDiff for a sign and a colour.
 */
#include "debug/menu/assets/NumberColumns.h"

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "foundation/extensions/ColourExtensions.h"
#include "foundation/text/Utils.h"

namespace AssetLogger {
namespace {

constexpr int kCountWidth = 5;
constexpr int kMemoryWidth = 9;

}  // namespace

std::string GetNumberString(int64_t number, DFormatNumber formatNumber, DFormatString formatString, bool asDiff) {
    if (!formatNumber) formatNumber = DontFormatNumber;
    if (!formatString) formatString = DontFormatString;
    return asDiff ? FormatNumberAsDiff(number, formatNumber, formatString) : formatString(formatNumber(number));
}

std::string FormatNumberAsDiff(int64_t number, const DFormatNumber& formatNumber, const DFormatString& formatString) {
    const char* sign = number > 0 ? "+" : number == 0 ? "±" : "";
    const Color color = number > 0 ? Color::Red() : number == 0 ? Color::Gray() : Color::White();
    // The padding runs on the signed text before the tag goes round it, so the tag's characters do
    // not use up the column's width.
    return fmt::format("<color={}>{}</color>", Extensions::ToRGBHash(color), formatString(sign + formatNumber(number)));
}

std::string CountColumn(int64_t count, std::string_view suffix, bool asDiff) {
    // A difference needs one more place for its sign: 12 with the suffix "x" becomes "+12x",
    // padded to 6.
    const int width = asDiff ? kCountWidth + 1 : kCountWidth;
    const auto pad = [&](std::string text) { return Text::PadLeft(text.append(suffix), width); };
    return GetNumberString(count, nullptr, pad, asDiff);
}

std::string MemoryColumn(int64_t bytes, bool asDiff) {
    return GetNumberString(
        bytes, [](int64_t size) { return Utils::MemSizeToString(size, "0.0", 2); },
        [](const std::string& text) { return Text::PadLeft(text, kMemoryWidth); }, asDiff);
}

}  // namespace AssetLogger
