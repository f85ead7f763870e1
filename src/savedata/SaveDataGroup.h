#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/misc/JobCounter.h"
#include "savedata/BackendParams.h"
#include "savedata/ISaveDataBackend.h"
#include "savedata/KeyList.h"

/// A named set of save keys in one backend. Writes reach the backend at once; only `Save` makes them durable.
/// Until its first successful load a group reads as empty and refuses writes. It must outlive the answers of its
/// backends, as the facade's groups do.
class SaveDataGroup {
public:
    using BackendParams = ::BackendParams;
    using EValueType = ::EValueType;
    using KeyData = ::KeyData;
    using KeyList = ::KeyList;
    using ValueTypeData = ::ValueTypeData;

    static constexpr const char* S_LOG_TAG = "[SaveDataGroup] ";
    static constexpr const char* KEY_LIST_KEY = "SDGKLK";
    static constexpr char KEY_LIST_KEY_SEPARATOR = ';';
    static constexpr char KEY_LIST_TYPE_SEPARATOR = ':';

    /// `backendHistory` names where earlier versions kept this group, oldest first; its data is carried forward.
    SaveDataGroup(std::string groupId, BackendParams backendParams, std::span<const BackendParams> backendHistory = {});
    SaveDataGroup(const SaveDataGroup&) = delete;
    SaveDataGroup& operator=(const SaveDataGroup&) = delete;

    /// Throws `ArgumentError` for a key that the key list could not read back.
    static void ValidateKey(std::string_view key);

    std::string LOG_TAG() const { return "[SaveDataGroup(" + _groupId + ")] "; }
    std::string ToString() const { return "SaveDataGroup:" + _groupId; }
    const std::string& _pGroupId() const { return _groupId; }
    const BackendParams& _pBackendParams() const { return _backendParams; }
    ISaveDataBackend* _pBackend() const { return _backendParams._pBackend(); }
    /// Null before the first successful load.
    KeyList* _pKeyList() const { return _keyList.get(); }

    /// False while a backend is being taken on. A plain `Load` does not touch it.
    bool _pHasLoaded() const { return _hasLoaded; }
    void _pHasLoaded(bool hasLoaded) { _hasLoaded = hasLoaded; }
    bool _pIsLoading() const { return _isLoading; }
    void _pIsLoading(bool isLoading) { _isLoading = isLoading; }
    bool _pIsSaving() const { return _isSaving; }
    void _pIsSaving(bool isSaving) { _isSaving = isSaving; }
    bool _pIsMigrating() const { return _isMigrating; }
    void _pIsMigrating(bool isMigrating) { _isMigrating = isMigrating; }

    std::string GetFullKey(std::string_view key, bool isPrefixKeys) const;
    std::string GetFullKey(std::string_view key, const BackendParams& params) const;
    std::string GetFullKey(std::string_view key) const { return GetFullKey(key, _backendParams); }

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
    int CountKeys();
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Leaves the list as it is.
    void DeleteAllFromBackend(const KeyList& deleteFromKeyList, const BackendParams& deleteFromBackendParams);

    /// These three leave the backend as it is.
    void RemoveKeyData(std::string_view key);
    void RemoveKeyData(int keyIdx);
    void RemoveAllKeyData();

    void Save(DOnLoadSaveResult onResult = nullptr);
    void Load(DOnLoadSaveResult onResult = nullptr);

    /// Loads from another backend, after any change that is under way. When that backend has none of the group's
    /// keys, the data is moved over from the present one.
    void SetBackend(BackendParams backendParams);
    void SetBackendNow(BackendParams backendParams);
    void SetBackendLater(BackendParams backendParams);
    void SetBackendsLater(std::span<const BackendParams> backends);
    void CheckSetNextBackend();
    void OnDefaultBackendChanged();
    /// Waits for the old backend to be accessible, and deletes from it only what has been saved in the new one.
    void MigrateFrom(const KeyList& migrateFromKeyList, BackendParams migrateFromBackendParams,
                     DOnLoadSaveResult onResult);
    void BeginMigration() { _isMigrating = true; }
    void EndMigration(bool /*success*/) { _isMigrating = false; }
    void BeginLoadJob() { _loadJobs.BeginJob(); }
    void EndLoadJob() { _loadJobs.EndJob(); }

    /// An entry of unknown type, or one that the source lacks, is logged and left out.
    void CopyTo(ISaveDataBackend* copyToBackend, bool isPrefixKeysInCopyToBackend);
    void CopyTo(KeyList* copyToKeyList, BackendParams copyToBackendParams);
    void CopyFrom(ISaveDataBackend* copyFromBackend, bool isPrefixKeysInCopyFromBackend);
    /// Gives the keys that were copied.
    std::vector<std::string> CopyFrom(KeyList* copyFromKeyList, BackendParams copyFromBackendParams);

    /// One "key|TYPE|value" line an entry. Nothing is escaped.
    std::string Serialize();
    std::optional<std::string> SerializeEntry(std::string_view key);
    static std::optional<std::string> SerializeEntry(std::string_view key, const ValueTypeData* valueTypeData,
                                                     std::string_view valueStr);
    void Deserialize(std::string_view serialized);
    bool DeserializeEntry(std::string_view serialized);
    static bool DeserializeEntry(std::string_view serialized, std::string& keyOut,
                                 const ValueTypeData*& valueTypeDataOut, std::string& valueStrOut);
    std::optional<std::string> GetValue(std::string_view key, const ValueTypeData& valueTypeData);
    bool SetValue(std::string_view key, std::string_view valueStr, const ValueTypeData& valueTypeData);

    /// There is no server for save data: these only call back.
    void UploadToServer(std::string_view tag, const std::function<void()>& onComplete);
    void SearchServer(std::string_view deviceID, std::string_view userID, std::string_view tag, int resultsPerPage,
                      int pageIdx, const std::function<void()>& onResult);
    void DownloadFromServer(std::string_view saveDataId, const std::function<void()>& onComplete);

    Event<> _OnSave;
    Event<bool> _OnSaveResult;
    /// Raised whenever the group has finished taking on a backend; `_OnNextLoaded` drops its subscribers as it does.
    Event<> _OnLoaded;
    Event<> _OnNextLoaded;

private:
    /// Where reads or writes go. It is the group's own backend and list, except for one side during a copy.
    struct Side {
        BackendParams params;
        KeyList* keyList = nullptr;
    };

    /// The place of a value in a backend.
    struct Location {
        ISaveDataBackend* backend;
        std::string fullKey;
    };

    struct TextEntry {
        std::string key;
        const ValueTypeData* type = nullptr;
        std::string value;
    };

    Side Resolve(const Side& copySide) const;
    std::optional<Location> LocateForGetting(std::string_view key);
    std::optional<Location> LocateForSetting(std::string_view key, EValueType valueType, std::string_view operation);

    void InitKeyData();
    bool TryReadKeyList(KeyList& keyList, const BackendParams& params);
    void OnKeyListChanged();
    void OnLoadResult(bool success, const DOnLoadSaveResult& onResult);
    void OnSaveResult(bool success, const DOnLoadSaveResult& onResult);

    void OnEndLoadJobs();
    void OnBackendLoaded(KeyList& previousKeys, const BackendParams& previousParams);
    void FinishSettingBackend(bool success, std::string_view step);
    void Migrate(KeyList& keys, const BackendParams& source, const DOnLoadSaveResult& onResult);

    std::optional<TextEntry> ReadEntry(std::string_view key);
    std::vector<TextEntry> ReadEntries();
    std::vector<std::string> CopyEntries(Side& copySide, const Side& other);

    std::string _groupId;
    BackendParams _backendParams;
    std::deque<BackendParams> _backendParamsQueue;
    std::unique_ptr<KeyList> _keyList;
    JobCounter _loadJobs;
    Side _copyFrom;
    Side _copyTo;
    bool _hasLoaded = false;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _isMigrating = false;
    bool _isSettingBackend = false;
};
