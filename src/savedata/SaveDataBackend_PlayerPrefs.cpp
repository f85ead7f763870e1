/*
 * Passes each typed read, write and delete straight on to PlayerPrefsUtils under the caller's key,
 * and keeps no copy of the values here. That is why Load has nothing to fetch and reports success
 * at once, while Save only has to flush what the setters have handed over.
 */
#include "savedata/SaveDataBackend_PlayerPrefs.h"

#include "engine/core/Errors.h"
#include "savedata/PlayerPrefsUtils.h"

Event<>& SaveDataBackend_PlayerPrefs::_pOnAccessibleStateChanged() {
    // _pIsAccessible is constantly true, so there is no change to announce and no event to return.
    // Code that handles any backend has to expect this throw before it subscribes.
    throw NotSupportedError("PlayerPrefs is always accessible");
}

bool SaveDataBackend_PlayerPrefs::HasKey(std::string_view key) { return PlayerPrefsUtils::HasKey(key); }

bool SaveDataBackend_PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return PlayerPrefsUtils::GetBool(key, defaultValue);
}

int SaveDataBackend_PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefsUtils::GetInt(key, defaultValue);
}

int64_t SaveDataBackend_PlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    return PlayerPrefsUtils::GetLong(key, defaultValue);
}

uint64_t SaveDataBackend_PlayerPrefs::GetULong(std::string_view key, uint64_t defaultValue) {
    return PlayerPrefsUtils::GetULong(key, defaultValue);
}

float SaveDataBackend_PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefsUtils::GetFloat(key, defaultValue);
}

double SaveDataBackend_PlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    return PlayerPrefsUtils::GetDouble(key, defaultValue);
}

std::optional<std::string> SaveDataBackend_PlayerPrefs::GetString(std::string_view key,
                                                                  std::optional<std::string> defaultValue) {
    // The test below is on the optional, not on the text's length, so an empty string that was
    // found is returned as it is. The default stands in only when nothing was found.
    std::optional<std::string> text = PlayerPrefsUtils::FindString(key);
    return text ? text : defaultValue;
}

void SaveDataBackend_PlayerPrefs::SetBool(std::string_view key, bool value) { PlayerPrefsUtils::SetBool(key, value); }

void SaveDataBackend_PlayerPrefs::SetInt(std::string_view key, int value) { PlayerPrefsUtils::SetInt(key, value); }

void SaveDataBackend_PlayerPrefs::SetLong(std::string_view key, int64_t value) {
    PlayerPrefsUtils::SetLong(key, value);
}

void SaveDataBackend_PlayerPrefs::SetULong(std::string_view key, uint64_t value) {
    PlayerPrefsUtils::SetULong(key, value);
}

void SaveDataBackend_PlayerPrefs::SetFloat(std::string_view key, float value) {
    PlayerPrefsUtils::SetFloat(key, value);
}

void SaveDataBackend_PlayerPrefs::SetDouble(std::string_view key, double value) {
    PlayerPrefsUtils::SetDouble(key, value);
}

void SaveDataBackend_PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PlayerPrefsUtils::SetString(key, value);
}

void SaveDataBackend_PlayerPrefs::DeleteKey(std::string_view key) { PlayerPrefsUtils::DeleteKey(key); }

void SaveDataBackend_PlayerPrefs::Load(DOnLoadSaveResult onResult) { ReportResult(onResult, true); }

void SaveDataBackend_PlayerPrefs::Save(DOnLoadSaveResult onResult) {
    // The setters do not flush, so this is the step whose failure the caller gets to see. The
    // flush runs before the callback, which receives its result.
    ReportResult(onResult, PlayerPrefsUtils::Flush());
}
