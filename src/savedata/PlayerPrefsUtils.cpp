/*
 * Reads and writes typed values in the running engine's key-value store. Ints, floats and strings
 * go straight to the store, and bools travel as ints. The other types pass through text: their
 * getters hand a parser to GetStringAsValue, which falls back to the default when the key is
 * absent or the parser gives nothing. A setter's text must therefore stay readable by the matching
 * getter's parser.
 */
#include "savedata/PlayerPrefsUtils.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/KeyValueStore.h"

namespace PlayerPrefsUtils {
namespace {

// The store is fetched anew on each call, so no reference outlives the engine it came from.
KeyValueStore& Store() { return Engine::Current().Store(); }

}  // namespace

bool HasKey(std::string_view key) { return Store().HasKey(key); }
void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
// None of the setters here calls this, so a caller that needs its writes flushed must do so
// itself.
bool Flush() { return Store().Flush(); }

/// Only 1 and 0 are ever stored. Any other number is a spoilt entry, which reads as the default: a door read as shut
/// for good, say, could leave the player no way on.
bool GetBool(std::string_view key, bool defaultValue) {
    // The default goes in as 1 or 0, so an absent key passes the check below without a warning.
    const int stored = GetInt(key, defaultValue ? 1 : 0);
    if (stored == 0 || stored == 1) return stored == 1;
    Log::Warning("[PlayerPrefsUtils] {} holds {}, which is no bool; it reads as {}", key, stored, defaultValue);
    return defaultValue;
}
int GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::optional<std::string> FindString(std::string_view key) { return Store().FindString(key); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

int64_t GetLong(std::string_view key, int64_t defaultValue) {
    // The parser reads back what SetLong writes with plain formatting.
    return GetStringAsValue(key, defaultValue, NumberText::ParseLong);
}

uint64_t GetULong(std::string_view key, uint64_t defaultValue) {
    return GetStringAsValue(key, defaultValue, NumberText::ParseULong);
}

double GetDouble(std::string_view key, double defaultValue) {
    return GetStringAsValue(key, defaultValue, NumberText::ParseAmount);
}

Decimal GetDecimal(std::string_view key, const Decimal& defaultValue) {
    return GetStringAsValue(key, defaultValue, Decimal::Parse);
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    return GetStringAsValue(key, defaultValue, DateTime::Parse);
}

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void SetLong(std::string_view key, int64_t value) { SetValueAsString(key, value); }
void SetULong(std::string_view key, uint64_t value) { SetValueAsString(key, value); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
// Plain formatting, as used for the integers, would write the shortest text that reads back
// exactly, such as 0.30000000000000004 for 0.1 + 0.2. Format keeps 15 digits, which makes that
// 0.3.
void SetDouble(std::string_view key, double value) { SetString(key, NumberText::Format(value)); }
void SetDecimal(std::string_view key, const Decimal& value) { SetString(key, value.ToString()); }
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void SetDateTime(std::string_view key, DateTime value) { SetString(key, value.ToString()); }
// Only the pattern differs from SetDateTime; the entry is text under the same kind of key.
void SetDate(std::string_view key, DateTime value) { SetString(key, value.ToString(DateTime::kDatePattern)); }

}  // namespace PlayerPrefsUtils
