#include "foundation/extensions/TextExtensions.h"

#include "engine/core/Text.h"

namespace Extensions {

int SafeIndexOf(std::string_view str, std::string_view otherStr, int startIndex) {
    if (startIndex < 0 || startIndex >= std::ssize(str)) return -1;
    const size_t index = str.find(otherStr, startIndex);
    return index == str.npos ? -1 : static_cast<int>(index);
}

bool SafeContains(std::string_view str, std::string_view otherStr, int startIndex) {
    return SafeIndexOf(str, otherStr, startIndex) >= 0;
}

std::string PrintFormatXML(std::string_view xml) { return Text::Replace(Text::Replace(xml, "<", "&lt;"), ">", "&gt;"); }

}  // namespace Extensions
