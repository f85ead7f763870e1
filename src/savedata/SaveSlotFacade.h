#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "savedata/BackendParams.h"
#include "savedata/ISaveDataBackend.h"

class SaveDataGroup;

/// Independent save slots, each a named save group. Only the current slot's group has a backend. While there is no
/// current slot (-1), reads give the default and writes do nothing.
namespace SaveSlotFacade {

inline constexpr const char* LOG_TAG = "[SaveSlotFacade] ";

/// These follow the group that `SetCurrentSlot` last made current.
inline Event<> _OnSaveCurrentSlot;
inline Event<bool> _OnSaveCurrentSlotResult;
inline Event<> _OnCurrentSlotLoaded;

int _pCurrentSlot();
int _pCurrSlotIdx();
/// Only stores the index; `SetCurrentSlot` is what changes slots.
void _pCurrSlotIdx(int slotIdx);
SaveDataGroup* _pCurrSlotData();
bool _pHasCurrentSlotLoaded();
bool _pIsCurrentSlotLoading();
bool _pIsCurrentSlotSaving();

/// The slots in use, read from their stored text ("0|3|1") on first use only.
const std::vector<int>& _pSlotIdxList();
const std::string& _pSlotIdxListAsStr();
void _pSlotIdxListAsStr(const std::string& text);

void SetBackendHistory(std::span<const BackendParams> backendHistory);
void SetBackend(BackendParams backendParams);
void SetCurrentSlot(int newSlotIdx, bool forceChanged = false);

std::string SlotGroupId(int slotIdx);
bool GetBackendParamsForSlot(int slotIdx, BackendParams& backendParams);
SaveDataGroup* FindSlotData(int slotIdx);
SaveDataGroup* CreateSlotData(int slotIdx);
SaveDataGroup* FindOrCreateSlotData(int slotIdx);
void EnsureSlotData(int slotIdx);
bool HasSlotData(int slotIdx);
/// Deletes the slot's stored values, current or not, as soon as they have loaded.
void DeleteSlotData(int slotIdx);

bool GetBool(std::string_view key, bool defaultValue = false);
int GetInt(std::string_view key, int defaultValue = 0);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
uint64_t GetULong(std::string_view key, uint64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
double GetDouble(std::string_view key, double defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});

void SetBool(std::string_view key, bool value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetULong(std::string_view key, uint64_t value);
void SetFloat(std::string_view key, float value);
void SetDouble(std::string_view key, double value);
void SetString(std::string_view key, std::string_view value);
void SetDateTime(std::string_view key, DateTime value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void SaveCurrentSlot(DOnLoadSaveResult onResult = nullptr);

}  // namespace SaveSlotFacade
