#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include "engine/core/NumberText.h"
#include "engine/core/Types.h"

namespace Extensions {

/// "(1.00, 2.50)".
std::string TextOf(const Vector2& value);
std::string TextOf(const Vector3& value);

/// The text form of a number, text, enumerator, engine object, anything with a `ToString`, or a pointer to one.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return {value};
    } else if constexpr (std::is_arithmetic_v<T>) {
        return NumberText::Format(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.DebugName(); }) {
        return value.DebugName();
    } else {
        return value ? TextOf(*value) : "NULL";
    }
}

template <std::ranges::range Sequence>
std::string StringJoin(const Sequence& array, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& element : array) text.append(std::exchange(before, separator)).append(TextOf(element));
    return text;
}

template <std::ranges::range Sequence>
std::string StringJoin(const Sequence* array, std::string_view separator) {
    return array ? StringJoin(*array, separator) : "NULL";
}

/// Indices count bytes. -1 also for a `startIndex` outside the text.
int SafeIndexOf(std::string_view str, std::string_view otherStr, int startIndex = 0);
bool SafeContains(std::string_view str, std::string_view otherStr, int startIndex = 0);

/// Escapes angle brackets, so that a rich-text view shows them.
std::string PrintFormatXML(std::string_view xml);

}  // namespace Extensions
