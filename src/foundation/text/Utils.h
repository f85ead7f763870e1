#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Color;
class Texture;

namespace Utils {

inline constexpr char DEFAULT_WILD_CARD_CHAR = '*';

/// "1.5 KB". The unit is padded with blanks to `minSuffixLength`.
std::string MemSizeToString(int64_t bytes, std::string_view numberFormat = "0.0", int minSuffixLength = 0);

/// Turns each 16-bit unit that is not an ASCII letter, digit or '_' into '_'. A negative `maxLength` never cuts.
/// Stored keys are built from the result, so the rule must never change.
std::string MakeSafeIDStr(std::string_view unsafeIDStr, int maxLength = -1);

/// "_myFieldName" becomes "My Field Name".
std::string FormatLikeInspectorVariable(std::string_view fieldName);

std::vector<std::string> GetWildcardPatternParts(std::string_view pattern, char wildcard = DEFAULT_WILD_CARD_CHAR);
bool TextMatchesWildcardPattern(std::string_view text, std::span<const std::string> patternParts);
bool TextMatchesWildcardPattern(std::string_view text, std::string_view pattern,
                                char wildcard = DEFAULT_WILD_CARD_CHAR);

/// The caller destroys the texture.
Texture& GetSolidTexture(const Color& colour, int width = 1, int height = 1);

/// The first element of `listA` that `listB` holds too.
template <class ListA, class ListB, class T>
bool TryGetCommonListElement(const ListA& listA, const ListB& listB, T& elemOut) {
    const auto common = std::find_first_of(std::begin(listA), std::end(listA), std::begin(listB), std::end(listB));
    const bool found = common != std::end(listA);
    elemOut = found ? *common : T{};
    return found;
}

}  // namespace Utils
