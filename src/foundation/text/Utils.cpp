#include "foundation/text/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "foundation/extensions/TextExtensions.h"

namespace Utils {
namespace {

constexpr std::array<std::string_view, 5> _fileSizeSuffixes = {"B", "KB", "MB", "GB", "TB"};
constexpr double kUnitStep = 1024;

bool StartsWord(std::string_view name, size_t at) {
    const char before = name[at - 1];
    const char after = at + 1 < name.size() ? name[at + 1] : ' ';
    return Text::IsUpper(name[at]) && before != '_' && after != '_' && (Text::IsLower(before) || Text::IsLower(after));
}

}  // namespace

std::string MemSizeToString(int64_t bytes, std::string_view numberFormat, int minSuffixLength) {
    double size = static_cast<float>(bytes);
    size_t unit = 0;
    for (; std::abs(size) >= kUnitStep && unit + 1 < _fileSizeSuffixes.size(); ++unit) size /= kUnitStep;
    return NumberText::Format(size, numberFormat) + " " + Text::PadRight(_fileSizeSuffixes[unit], minSuffixLength);
}

std::string MakeSafeIDStr(std::string_view unsafeIDStr, int maxLength) {
    std::string safe;
    for (const char16_t unit : Text::ToUtf16(unsafeIDStr))
        safe += Text::IsLetterOrDigit(unit) ? static_cast<char>(unit) : '_';
    return maxLength < 0 ? safe : safe.substr(0, maxLength);
}

std::string FormatLikeInspectorVariable(std::string_view fieldName) {
    const std::string_view name = Text::TrimStart(fieldName, "_");
    if (name.empty()) return "";
    std::string label(1, Text::ToUpper(name.front()));
    for (size_t at = 1; at < name.size(); ++at) {
        if (StartsWord(name, at)) label += ' ';
        label += name[at];
    }
    return label;
}

std::vector<std::string> GetWildcardPatternParts(std::string_view pattern, char wildcard) {
    return Text::Split(pattern, wildcard);
}

/// The last part is held against the end of the whole text, so it may overlap what the earlier parts matched; an empty
/// middle part finds nothing at the end of the text.
bool TextMatchesWildcardPattern(std::string_view text, std::span<const std::string> patternParts) {
    if (patternParts.empty() || !text.starts_with(patternParts.front())) return false;
    int position = static_cast<int>(patternParts.front().size());
    const size_t middleCount = std::max<size_t>(patternParts.size(), 2) - 2;
    for (const std::string& part : patternParts.subspan(1, middleCount)) {
        const int at = Extensions::SafeIndexOf(text, part, position);
        if (at < 0) return false;
        position = at + static_cast<int>(part.size());
    }
    return text.ends_with(patternParts.back());
}

bool TextMatchesWildcardPattern(std::string_view text, std::string_view pattern, char wildcard) {
    return TextMatchesWildcardPattern(text, GetWildcardPatternParts(pattern, wildcard));
}

}  // namespace Utils
