#include "savedata/SaveDataGroup.h"
#include "savedata/SaveSlotFacade.h"

namespace SaveSlotFacade {

bool GetBool(std::string_view key, bool defaultValue) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot ? slot->GetBool(key, defaultValue) : defaultValue;
}

int GetInt(std::string_view key, int defaultValue) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot ? slot->GetInt(key, defaultValue) : defaultValue;
}

int64_t GetLong(std::string_view key, int64_t defaultValue) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot ? slot->GetLong(key, defaultValue) : defaultValue;
}

uint64_t GetULong(std::string_view key, uint64_t defaultValue) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot ? slot->GetULong(key, defaultValue) : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot ? slot->GetFloat(key, defaultValue) : defaultValue;
}

double GetDouble(std::string_view key, double defaultValue) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot ? slot->GetDouble(key, defaultValue) : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot ? slot->GetString(key, defaultValue) : std::string(defaultValue);
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot ? slot->GetDateTime(key, defaultValue) : defaultValue;
}

void SetBool(std::string_view key, bool value) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->SetBool(key, value);
}

void SetInt(std::string_view key, int value) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->SetInt(key, value);
}

void SetLong(std::string_view key, int64_t value) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->SetLong(key, value);
}

void SetULong(std::string_view key, uint64_t value) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->SetULong(key, value);
}

void SetFloat(std::string_view key, float value) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->SetFloat(key, value);
}

void SetDouble(std::string_view key, double value) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->SetDouble(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->SetString(key, value);
}

void SetDateTime(std::string_view key, DateTime value) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->SetDateTime(key, value);
}

bool HasKey(std::string_view key) {
    SaveDataGroup* slot = _pCurrSlotData();
    return slot && slot->HasKey(key);
}

void DeleteKey(std::string_view key) {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->DeleteKey(key);
}

void DeleteAll() {
    if (SaveDataGroup* slot = _pCurrSlotData()) slot->DeleteAll();
}

void SaveCurrentSlot(DOnLoadSaveResult onResult) {
    SaveDataGroup* slot = _pCurrSlotData();
    if (!slot) return ReportResult(onResult, false);
    slot->Save(std::move(onResult));
}

}  // namespace SaveSlotFacade
