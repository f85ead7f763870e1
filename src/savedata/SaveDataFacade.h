#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "savedata/BackendParams.h"
#include "savedata/ISaveDataBackend.h"

class KorviDebugMenu;
class SaveDataGroup;

/// The entry to the save system: typed values by key, in the global group unless another is given. While someone
/// holds exclusive access, changes, saves and loads are refused with an error. A group stays valid for the whole run,
/// even once it is deleted.
namespace SaveDataFacade {

inline constexpr const char* LOG_TAG = "[SaveDataFacade] ";
inline constexpr const char* GLOBAL_GROUP_ID = "global";

/// Makes the default backend and the global group, unless an earlier use has made them.
void InitOnLoad();
/// Loads every group. The caller also subscribes `OnAppClose` to the app's closing.
void RuntimeInitOnLoad();
void OnAppClose();

bool GetBool(std::string_view key, bool defaultValue = false, SaveDataGroup* group = nullptr);
int GetInt(std::string_view key, int defaultValue = 0, SaveDataGroup* group = nullptr);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0, SaveDataGroup* group = nullptr);
uint64_t GetULong(std::string_view key, uint64_t defaultValue = 0, SaveDataGroup* group = nullptr);
float GetFloat(std::string_view key, float defaultValue = 0, SaveDataGroup* group = nullptr);
double GetDouble(std::string_view key, double defaultValue = 0, SaveDataGroup* group = nullptr);
std::string GetString(std::string_view key, std::string_view defaultValue = {}, SaveDataGroup* group = nullptr);
DateTime GetDateTime(std::string_view key, DateTime defaultValue = {}, SaveDataGroup* group = nullptr);

void SetBool(std::string_view key, bool value, SaveDataGroup* group = nullptr);
void SetInt(std::string_view key, int value, SaveDataGroup* group = nullptr);
void SetLong(std::string_view key, int64_t value, SaveDataGroup* group = nullptr);
void SetULong(std::string_view key, uint64_t value, SaveDataGroup* group = nullptr);
void SetFloat(std::string_view key, float value, SaveDataGroup* group = nullptr);
void SetDouble(std::string_view key, double value, SaveDataGroup* group = nullptr);
void SetString(std::string_view key, std::string_view value, SaveDataGroup* group = nullptr);
void SetDateTime(std::string_view key, DateTime value, SaveDataGroup* group = nullptr);

bool HasKey(std::string_view key, SaveDataGroup* group = nullptr);
void DeleteKey(std::string_view key, SaveDataGroup* group = nullptr);

/// Without a group, these four act on every group.
void DeleteAll(SaveDataGroup* group = nullptr);
void DeleteAll(const void* exclusiveAccessor, SaveDataGroup* group);
int CountKeys(SaveDataGroup* group = nullptr);
void CopyTo(ISaveDataBackend* copyToBackend, bool isPrefixKeysInCopyToBackend, SaveDataGroup* group = nullptr);

/// Succeeds when every group does.
void Save(DOnLoadSaveResult onResult = nullptr);
void Load(DOnLoadSaveResult onResult = nullptr);
void Load(const void* exclusiveAccessor, DOnLoadSaveResult onResult);
bool _pHasLoaded();
void TriggerOnLoadedEvent();

/// Raised first in every save, for subscribers to write their live state.
Event<>& _pOnSave();
/// Raised after a load that succeeded for every group.
Event<>& _pOnLoaded();

using DOnCreateGroup = std::function<void(SaveDataGroup*)>;

/// Finds named groups only, never the global one.
SaveDataGroup* FindSaveDataGroup(std::string_view groupID);
SaveDataGroup* CreateSaveDataGroup(std::string_view groupID, BackendParams backendParams = BackendParams::DEFAULT_GROUP,
                                   std::span<const BackendParams> backendHistory = {});
SaveDataGroup* FindOrCreateSaveDataGroup(std::string_view groupID, const DOnCreateGroup& onCreate = nullptr);
/// A group that exists with other parameters is switched to these.
SaveDataGroup* FindOrCreateSaveDataGroup(std::string_view groupID, BackendParams backendParams,
                                         std::span<const BackendParams> backendHistory = {},
                                         const DOnCreateGroup& onCreate = nullptr);
void DeleteSaveDataGroup(std::string_view groupID);

ISaveDataBackend* _pDefaultBackend();
void SetDefaultBackend(ISaveDataBackend* backend);
void SetGlobalBackend(BackendParams backendParams);

bool _pIsLocked();
/// True when `accessor`, which is any address, holds the lock afterwards.
bool RequestExclusiveAccess(const void* accessor);
/// True when nobody holds the lock afterwards.
bool ReleaseExclusiveAccess(const void* accessor);

KorviDebugMenu* _pDebugMenu();
void _pDebugMenu(KorviDebugMenu* menu);

}  // namespace SaveDataFacade
