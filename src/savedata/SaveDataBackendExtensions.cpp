/*
 * Keeps moments in any save backend as text, using its string entries. Text that does not parse
 * reads as the caller's default.
 */
#include "savedata/SaveDataBackendExtensions.h"

#include "savedata/ISaveDataBackend.h"

namespace SaveDataBackendExtensions {

DateTime GetDateTime(ISaveDataBackend& backend, std::string_view key, DateTime defaultValue) {
    return DateTime::Parse(backend.GetString(key, std::nullopt).value_or("")).value_or(defaultValue);
}

void SetDateTime(ISaveDataBackend& backend, std::string_view key, DateTime value) {
    backend.SetString(key, value.ToString());
}

void SetDate(ISaveDataBackend& backend, std::string_view key, DateTime value) {
    // Writes with the date pattern, where SetDateTime uses the default format.
    backend.SetString(key, value.ToString(DateTime::kDatePattern));
}

}  // namespace SaveDataBackendExtensions
