#include "foundation/extensions/TextExtensions.h"

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/math/Vector3.h"

namespace Extensions {
namespace {

std::string Coordinate(float value) { return NumberText::Format(value, "F2"); }

}  // namespace

std::string TextOf(const Vector2& value) { return fmt::format("({}, {})", Coordinate(value.x), Coordinate(value.y)); }

std::string TextOf(const Vector3& value) {
    return fmt::format("({}, {}, {})", Coordinate(value.x), Coordinate(value.y), Coordinate(value.z));
}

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
