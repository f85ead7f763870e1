#include "foundation/text/Utils.h"

#include <array>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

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

bool TextMatchesWildcardPattern(std::string_view text, std::span<const std::string> patternParts) {
    if (patternParts.empty() || !text.starts_with(patternParts.front())) return false;
    text.remove_prefix(patternParts.front().size());
    if (patternParts.size() == 1) return text.empty();
    for (const std::string& part : patternParts.subspan(1, patternParts.size() - 2)) {
        const size_t at = text.find(part);
        if (at == text.npos) return false;
        text.remove_prefix(at + part.size());
    }
    return text.ends_with(patternParts.back());
}

bool TextMatchesWildcardPattern(std::string_view text, std::string_view pattern, char wildcard) {
    return TextMatchesWildcardPattern(text, GetWildcardPatternParts(pattern, wildcard));
}

}  // namespace Utils
