/*
 * Reads and writes typed values by key. Every getter and setter first asks for a location, which
 * is a backend plus the full key, and then calls the backend method for its type. The location
 * comes from Resolve, so the same methods serve normal use and a copy to or from another backend.
 * The key list is the gate: a getter sees what is listed there, and a setter lists the key before
 * it writes.
 */
#include "engine/core/Log.h"
#include "savedata/SaveDataBackendExtensions.h"
#include "savedata/SaveDataGroup.h"

// The default is returned in two cases: here when the key has no location, and by the backend,
// which is handed it for its own read.
bool SaveDataGroup::GetBool(std::string_view key, bool defaultValue) {
    const auto at = LocateForGetting(key);
    return at ? at->backend->GetBool(at->fullKey, defaultValue) : defaultValue;
}

int SaveDataGroup::GetInt(std::string_view key, int defaultValue) {
    const auto at = LocateForGetting(key);
    return at ? at->backend->GetInt(at->fullKey, defaultValue) : defaultValue;
}

int64_t SaveDataGroup::GetLong(std::string_view key, int64_t defaultValue) {
    const auto at = LocateForGetting(key);
    return at ? at->backend->GetLong(at->fullKey, defaultValue) : defaultValue;
}

uint64_t SaveDataGroup::GetULong(std::string_view key, uint64_t defaultValue) {
    const auto at = LocateForGetting(key);
    return at ? at->backend->GetULong(at->fullKey, defaultValue) : defaultValue;
}

float SaveDataGroup::GetFloat(std::string_view key, float defaultValue) {
    const auto at = LocateForGetting(key);
    return at ? at->backend->GetFloat(at->fullKey, defaultValue) : defaultValue;
}

double SaveDataGroup::GetDouble(std::string_view key, double defaultValue) {
    const auto at = LocateForGetting(key);
    return at ? at->backend->GetDouble(at->fullKey, defaultValue) : defaultValue;
}

std::string SaveDataGroup::GetString(std::string_view key, std::string_view defaultValue) {
    const auto at = LocateForGetting(key);
    // The backend is asked without a default, and the caller's is put in when it returns nothing.
    return at ? at->backend->GetString(at->fullKey, std::nullopt).value_or(std::string(defaultValue))
              : std::string(defaultValue);
}

DateTime SaveDataGroup::GetDateTime(std::string_view key, DateTime defaultValue) {
    const auto at = LocateForGetting(key);
    return at ? SaveDataBackendExtensions::GetDateTime(*at->backend, at->fullKey, defaultValue) : defaultValue;
}

void SaveDataGroup::SetBool(std::string_view key, bool value) {
    // The type given here is handed to the key list, and ReadEntry later picks its getter by the
    // listed type. It has to match the backend method called below.
    const auto at = LocateForSetting(key, EValueType::BOOL, "SetBool");
    if (at) at->backend->SetBool(at->fullKey, value);
}

void SaveDataGroup::SetInt(std::string_view key, int value) {
    const auto at = LocateForSetting(key, EValueType::INT, "SetInt");
    if (at) at->backend->SetInt(at->fullKey, value);
}

void SaveDataGroup::SetLong(std::string_view key, int64_t value) {
    const auto at = LocateForSetting(key, EValueType::LONG, "SetLong");
    if (at) at->backend->SetLong(at->fullKey, value);
}

void SaveDataGroup::SetULong(std::string_view key, uint64_t value) {
    const auto at = LocateForSetting(key, EValueType::ULONG, "SetULong");
    if (at) at->backend->SetULong(at->fullKey, value);
}

void SaveDataGroup::SetFloat(std::string_view key, float value) {
    const auto at = LocateForSetting(key, EValueType::FLOAT, "SetFloat");
    if (at) at->backend->SetFloat(at->fullKey, value);
}

void SaveDataGroup::SetDouble(std::string_view key, double value) {
    const auto at = LocateForSetting(key, EValueType::DOUBLE, "SetDouble");
    if (at) at->backend->SetDouble(at->fullKey, value);
}

void SaveDataGroup::SetString(std::string_view key, std::string_view value) {
    const auto at = LocateForSetting(key, EValueType::STRING, "SetString");
    if (at) at->backend->SetString(at->fullKey, value);
}

void SaveDataGroup::SetDateTime(std::string_view key, DateTime value) {
    const auto at = LocateForSetting(key, EValueType::DATE_TIME, "SetDateTime");
    if (at) SaveDataBackendExtensions::SetDateTime(*at->backend, at->fullKey, value);
}

// Params and key list fall back separately. CopyTo with a bare backend sets the params but no
// list, so the result is the other backend with the group's own list. Outside a copy both come
// from the group.
SaveDataGroup::Side SaveDataGroup::Resolve(const Side& copySide) const {
    return {copySide.params._pBackend() ? copySide.params : _backendParams,
            copySide.keyList ? copySide.keyList : _keyList.get()};
}

std::optional<SaveDataGroup::Location> SaveDataGroup::LocateForGetting(std::string_view key) {
    const auto [params, keyList] = Resolve(_copyFrom);
    // A value the backend holds under an unlisted key is not found. Nothing is logged, since a
    // missing key is an ordinary case that the default covers.
    if (!params._pBackend() || !keyList || !keyList->FindKeyData(key, params)) return std::nullopt;
    return Location{params._pBackend(), GetFullKey(key, params)};
}

std::optional<SaveDataGroup::Location> SaveDataGroup::LocateForSetting(std::string_view key, EValueType valueType,
                                                                       std::string_view operation) {
    const auto [params, keyList] = Resolve(_copyTo);
    // SetBackendNow drops the key list, so a write that comes before the group has a list again is
    // logged and lost.
    if (!params._pBackend() || !keyList) {
        Log::Error("{}{}( {} ): {}", LOG_TAG(), operation, key, params._pBackend() ? "Not loaded" : "No backend");
        return std::nullopt;
    }
    // The list takes the plain key along with the params, while the backend gets the full key
    // built from both.
    keyList->EnsureKeyData(key, valueType, params);
    return Location{params._pBackend(), GetFullKey(key, params)};
}
