#include "foundation/misc/EnumUtils.h"

namespace KorviEngine::EnumUtils::Detail {

bool IsInteger(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, Text::IsDigit);
}

std::optional<int64_t> ParseNames(const TypeInfo& type, std::string_view text) {
    std::optional<int64_t> combined;
    for (const std::string& name : Text::Split(text, ',')) {
        const std::optional<int64_t> value = type.EnumeratorValue(Text::Trim(name));
        if (!value) return std::nullopt;
        combined = combined.value_or(0) | *value;
    }
    return combined;
}

}  // namespace KorviEngine::EnumUtils::Detail
