#pragma once

#include <optional>
#include <string>

#include "engine/platform/StoreFile.h"

/// Conversions between the kinds of value that a key can hold.
namespace StoreValues {

/// What the value holds as a `T`, where that is exact: 3.0 as 3, 12 as "12" and "0.5" as 0.5, but not 3.5 as an
/// integer nor "012" as a number. Nothing for an absent value.
template <class T>
std::optional<T> Exactly(const StoreValue& value);

template <>
std::optional<int> Exactly(const StoreValue& value);
template <>
std::optional<float> Exactly(const StoreValue& value);
template <>
std::optional<std::string> Exactly(const StoreValue& value);

template <class T>
constexpr const char* kNameOf = "text";
template <>
inline constexpr const char* kNameOf<int> = "integer";
template <>
inline constexpr const char* kNameOf<float> = "number";

/// For a message: the kind and the start of the value.
std::string Describe(const StoreValue& value);

}  // namespace StoreValues
