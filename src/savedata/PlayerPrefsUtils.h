#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/DateTime.h"
#include "foundation/math/Decimal.h"

/// Typed values directly in the engine's key-value store. A key that is absent or unreadable gives the default.
/// What the store has no kind of entry for is kept as text: doubles with 15 digits, moments to the second.
namespace PlayerPrefsUtils {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
bool Flush();

bool GetBool(std::string_view key, bool defaultValue);
int GetInt(std::string_view key, int defaultValue);
int64_t GetLong(std::string_view key, int64_t defaultValue);
uint64_t GetULong(std::string_view key, uint64_t defaultValue);
float GetFloat(std::string_view key, float defaultValue);
double GetDouble(std::string_view key, double defaultValue);
Decimal GetDecimal(std::string_view key, const Decimal& defaultValue);
std::string GetString(std::string_view key, std::string_view defaultValue);
DateTime GetDateTime(std::string_view key, DateTime defaultValue);
/// Nothing when the key is absent.
std::optional<std::string> FindString(std::string_view key);

void SetBool(std::string_view key, bool value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetULong(std::string_view key, uint64_t value);
void SetFloat(std::string_view key, float value);
void SetDouble(std::string_view key, double value);
void SetDecimal(std::string_view key, const Decimal& value);
void SetString(std::string_view key, std::string_view value);
void SetDateTime(std::string_view key, DateTime value);
void SetDate(std::string_view key, DateTime value);

template <class T>
using TryParseValue = std::optional<T> (*)(std::string_view text);

template <class T>
T GetStringAsValue(std::string_view key, const T& defaultValue, std::type_identity_t<TryParseValue<T>> tryParse) {
    return HasKey(key) ? tryParse(GetString(key, "")).value_or(defaultValue) : defaultValue;
}

template <class T>
void SetValueAsString(std::string_view key, const T& value) {
    SetString(key, fmt::format("{}", value));
}

}  // namespace PlayerPrefsUtils
