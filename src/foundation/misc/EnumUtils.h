#pragma once

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>
#include <stdexcept>

#include "engine/core/Text.h"
#include "foundation/extensions/TextExtensions.h"

/// For described enumerations. An input is anything that has a text form.
namespace KorviEngine::EnumUtils {

namespace Detail {

bool IsInteger(std::string_view text);
/// The combined value of comma-separated names; nothing when one of them is unknown.
std::optional<int64_t> ParseNames(const TypeInfo& type, std::string_view text);

template <class Integer>
Integer ParseInteger(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Integer number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc()) return number;
    throw std::overflow_error("The number is outside the enumeration's range: " + std::string(text));
}

}  // namespace Detail

/// Reads a name, names joined by commas, or a number, which need not have a name. Raises std::overflow_error for one
/// that the enumeration cannot hold. A failure leaves `enumerator` as it was.
template <class T>
bool ToEnum(const auto& input, T& enumerator) {
    const std::string padded = Extensions::TextOf(input);
    const std::string_view text = Text::Trim(padded);
    if (Detail::IsInteger(text)) {
        enumerator = static_cast<T>(Detail::ParseInteger<std::underlying_type_t<T>>(text));
        return true;
    }
    const std::optional<int64_t> value = Detail::ParseNames(TypeOf<T>(), text);
    if (value) enumerator = static_cast<T>(*value);
    return value.has_value();
}

/// True only for exactly one name.
template <class T>
bool EnumHasValue(const auto& input) {
    return ParseEnum<T>(Extensions::TextOf(input)).has_value();
}

/// In the order of their description.
template <class T>
std::vector<T> CreateValueArray(std::initializer_list<T> ignoreValues = {}) {
    std::vector<T> values;
    for (const Enumerator& member : TypeOf<T>().enumerators) {
        const auto value = static_cast<T>(member.value);
        if (std::ranges::find(ignoreValues, value) == ignoreValues.end()) values.push_back(value);
    }
    return values;
}

/// Looks members up by name, with a default for names that it does not know.
template <class T>
class FromStringMap {
public:
    explicit FromStringMap(T defaultValue = {}, bool isCaseSensitive = true) {
        Initialize(defaultValue, isCaseSensitive);
    }

    void Initialize(T defaultValue, bool isCaseSensitive) {
        _defaultValue = defaultValue;
        _isCaseSensitive = isCaseSensitive;
        _dict.clear();
        for (const auto& [name, value] : TypeOf<T>().enumerators) _dict.emplace(KeyOf(name), static_cast<T>(value));
    }

    T Lookup(std::string_view name) const {
        T value;
        TryLookup(name, value);
        return value;
    }

    bool TryLookup(std::string_view name, T& value) const {
        const auto entry = _dict.find(KeyOf(name));
        value = entry == _dict.end() ? _defaultValue : entry->second;
        return entry != _dict.end();
    }

private:
    std::string KeyOf(std::string_view name) const {
        return _isCaseSensitive ? std::string(name) : Text::ToLower(name);
    }

    std::map<std::string, T> _dict;
    T _defaultValue{};
    bool _isCaseSensitive = true;
};

}  // namespace KorviEngine::EnumUtils
