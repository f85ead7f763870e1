#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/misc/Lifetime.h"
#include "savedata/SaveDataBuffer.h"

class IReadOnlySignInService;

namespace KorviEngine::SaveData {

/// The base of a backend that keeps one user's values in memory and stores them remotely as one text, optionally with a
/// copy in the key-value store. One transfer runs at a time: saves that wait collapse into the newest, and go before a
/// waiting load. The sign-in service must outlive the backend.
class SaveDataBackend_RemoteSaveSerializedBase : public ISaveDataBackend, private SaveDataBuffer::ILoadSaveHandler {
public:
    enum class ELoadSaveOp { NONE, LOAD, SAVE };
    enum class ELoadSaveResult { FAIL, SUCCESS_LOCAL, SUCCESS_REMOTE };
    using MaybeText = std::optional<std::string>;
    using DOnResult = std::function<void(ELoadSaveResult result)>;
    using DOnRemoteSaveImplResult = std::function<void(bool success)>;
    using DOnRemoteLoadImplResult = std::function<void(bool success, const MaybeText& serializedData)>;

    static constexpr char LOG_TAG[] = "[SaveDataBackend_RemoteSaveSerializedBase] ";

    ~SaveDataBackend_RemoteSaveSerializedBase() override;

    std::string _pSaveDataBackendId() const override { return _saveDataBuffer._pBufferId(); }
    bool _pIsAccessible() const override;
    Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(std::string_view key) override { return Buffer().HasKey(key); }
    bool GetBool(std::string_view key, bool defaultValue) override { return Buffer().GetBool(key, defaultValue); }
    int GetInt(std::string_view key, int defaultValue) override { return Buffer().GetInt(key, defaultValue); }
    int64_t GetLong(std::string_view key, int64_t defaultValue) override { return Buffer().GetLong(key, defaultValue); }
    uint64_t GetULong(std::string_view key, uint64_t defaultValue) override {
        return Buffer().GetULong(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) override { return Buffer().GetFloat(key, defaultValue); }
    double GetDouble(std::string_view key, double defaultValue) override {
        return Buffer().GetDouble(key, defaultValue);
    }
    MaybeText GetString(std::string_view key, MaybeText defaultValue) override {
        return Buffer().GetString(key, std::move(defaultValue));
    }

    void SetBool(std::string_view key, bool value) override { Buffer().SetBool(key, value); }
    void SetInt(std::string_view key, int value) override { Buffer().SetInt(key, value); }
    void SetLong(std::string_view key, int64_t value) override { Buffer().SetLong(key, value); }
    void SetULong(std::string_view key, uint64_t value) override { Buffer().SetULong(key, value); }
    void SetFloat(std::string_view key, float value) override { Buffer().SetFloat(key, value); }
    void SetDouble(std::string_view key, double value) override { Buffer().SetDouble(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Buffer().SetString(key, value); }
    void DeleteKey(std::string_view key) override { Buffer().DeleteKey(key); }

    void Load(DOnLoadSaveResult onResult) override { Buffer().Load(std::move(onResult)); }
    void Save(DOnLoadSaveResult onResult) override { Buffer().Save(std::move(onResult)); }
    void Load(DOnResult onResult);
    void Save(DOnResult onResult);

protected:
    SaveDataBackend_RemoteSaveSerializedBase(const std::string& saveDataBackendId,
                                             IReadOnlySignInService* signInService, bool doLocalCaching);

    /// Each calls `onResult` exactly once, at once or later, and not after the backend's end.
    virtual void RemoteSaveImpl(const std::string& serializedData, DOnRemoteSaveImplResult onResult) = 0;
    virtual void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) = 0;
    /// The buffer has been emptied.
    virtual void OnClearCache() {}

    IReadOnlySignInService* _pSignInService() const { return _signInService; }
    const MaybeText& _pCurrentUserId();

    /// The local copy belongs to the user who wrote it: nobody else reads it, and only another known user replaces it.
    MaybeText LocalLoad() const;
    bool LocalSave(const MaybeText& serializedData);
    MaybeText _pLocalCache() const { return LocalLoad(); }
    void _pLocalCache(const MaybeText& serializedData) { LocalSave(serializedData); }
    void ClearCache();

    void QueueRemoteSave(std::string serializedData, DOnRemoteSaveImplResult onResult);
    void QueueRemoteLoad(DOnRemoteLoadImplResult onResult);
    /// These hand out a result, but leave the running operation as it is.
    void OnRemoteSaveResult(bool success);
    void OnRemoteLoadResult(bool success, const MaybeText& serializedData);

private:
    void Load(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) override;
    void Save(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) override;

    /// The buffer, after the check that it holds the present user's data.
    SaveDataBuffer& Buffer();
    MaybeText PresentUser() const;
    void CheckUser();
    bool IsLocalCopyAnotherUsers() const;
    bool Fill(const MaybeText& serializedData);

    void StartNextOperation();
    void StartSave();
    void StartLoad();
    void ReportSave(bool success);

    IReadOnlySignInService* _signInService;
    MaybeText _currUserId;
    SaveDataBuffer _saveDataBuffer;
    ELoadSaveOp _currOp = ELoadSaveOp::NONE;
    bool _isRemoteLoadQueued = false;
    MaybeText _queuedRemoteSaveData;
    std::vector<DOnRemoteSaveImplResult> _onRemoteSaveResult;
    std::vector<DOnRemoteLoadImplResult> _onRemoteLoadResult;
    bool _isLocalCacheEnabled;
    std::string _localCacheKey;
    std::string _localOwnerKey;
    Lifetime _lifetime;
};

}  // namespace KorviEngine::SaveData
