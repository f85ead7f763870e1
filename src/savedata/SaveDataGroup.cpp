/*
 * Runs a group's loading, saving and deleting against the backend that its parameters name. A
 * successful load builds a new key list, and from then on that list, not the backend, decides
 * which keys exist. The list is itself stored in the backend as one string under `KEY_LIST_KEY`
 * and written back through its change callback. Backends answer through callbacks that hold
 * `this`, possibly before the request returns.
 */
#include "savedata/SaveDataGroup.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

SaveDataGroup::SaveDataGroup(std::string groupId, BackendParams backendParams,
                             std::span<const BackendParams> backendHistory)
    : _groupId(std::move(groupId)), _loadJobs([this] { _hasLoaded = false; }, [this] { OnEndLoadJobs(); }) {
    if (backendHistory.empty()) {
        SetBackendNow(backendParams);
        return;
    }
    // The target goes in after the history: with history A, B and target C the order is A, B, C,
    // so the group ends on C.
    SetBackendsLater(backendHistory);
    SetBackendLater(backendParams);
    CheckSetNextBackend();
}

// Both characters separate parts of the stored list, so "hp:max" throws while "hp_max" passes. An
// empty key passes too.
void SaveDataGroup::ValidateKey(std::string_view key) {
    if (key.find(KEY_LIST_KEY_SEPARATOR) == key.npos && key.find(KEY_LIST_TYPE_SEPARATOR) == key.npos) return;
    throw ArgumentError(fmt::format("Invalid save data key: {}", key));
}

// Group "slot1" and key "coins" give "slot1_coins" with the prefix and "coins" without it.
std::string SaveDataGroup::GetFullKey(std::string_view key, bool isPrefixKeys) const {
    return isPrefixKeys ? fmt::format("{}_{}", _groupId, key) : std::string(key);
}

std::string SaveDataGroup::GetFullKey(std::string_view key, const BackendParams& params) const {
    return GetFullKey(key, params._pIsPrefixKeys());
}

bool SaveDataGroup::HasKey(std::string_view key) { return _keyList && _keyList->FindKeyData(key, _backendParams); }

int SaveDataGroup::CountKeys() { return _keyList ? _keyList->GetKeyCount(_backendParams) : 0; }

void SaveDataGroup::DeleteKey(std::string_view key) {
    if (!_pBackend() || !_keyList) return;
    const KeyList::Entry entry = _keyList->FindKeyData(key, _backendParams);
    if (!entry) return;
    // Done while the entry is still listed, since the entry supplies the full key.
    _pBackend()->DeleteKey(entry->_fullKey);
    _keyList->RemoveKeyData(key);
}

void SaveDataGroup::DeleteAll() {
    // Has to come before the list is emptied, because the list is what tells which keys to delete.
    if (_keyList) DeleteAllFromBackend(*_keyList, _backendParams);
    RemoveAllKeyData();
}

void SaveDataGroup::DeleteAllFromBackend(const KeyList& deleteFromKeyList,
                                         const BackendParams& deleteFromBackendParams) {
    ISaveDataBackend* backend = deleteFromBackendParams._pBackend();
    if (!backend) return;
    // Built from the given parameters instead of read from the entry, as the list may be used
    // against a backend with another prefix setting.
    for (const auto& entry : deleteFromKeyList) backend->DeleteKey(GetFullKey(entry->_key, deleteFromBackendParams));
}

void SaveDataGroup::RemoveKeyData(std::string_view key) {
    if (_keyList) _keyList->RemoveKeyData(key);
}

void SaveDataGroup::RemoveKeyData(int keyIdx) {
    if (_keyList) _keyList->RemoveKeyData(keyIdx);
}

void SaveDataGroup::RemoveAllKeyData() {
    if (_keyList) _keyList->RemoveAllKeyData();
}

void SaveDataGroup::Save(DOnLoadSaveResult onResult) {
    ISaveDataBackend* backend = _pBackend();
    if (!backend) return OnSaveResult(false, onResult);
    // Raised before the backend saves, so that values written by subscribers are included.
    _OnSave.Raise();
    // Set before the call, since an answer that comes at once clears it; the other order would
    // leave it true.
    _isSaving = true;
    backend->Save([this, onResult = std::move(onResult)](bool success) { OnSaveResult(success, onResult); });
}

void SaveDataGroup::OnSaveResult(bool success, const DOnLoadSaveResult& onResult) {
    _isSaving = false;
    ReportResult(onResult, success);
    _OnSaveResult.Raise(success);
}

void SaveDataGroup::Load(DOnLoadSaveResult onResult) {
    ISaveDataBackend* backend = _pBackend();
    // Having no backend counts as a successful load of an empty group, whereas `Save` reports it
    // as a failure.
    if (!backend) return OnLoadResult(true, onResult);
    _isLoading = true;
    backend->Load([this, onResult = std::move(onResult)](bool success) { OnLoadResult(success, onResult); });
}

void SaveDataGroup::OnLoadResult(bool success, const DOnLoadSaveResult& onResult) {
    _isLoading = false;
    if (success) {
        InitKeyData();
    } else {
        // The key list is left as it was: null if no load has succeeded yet, otherwise the one
        // from the last success.
        Log::Error("{}Load.OnResult: False", LOG_TAG());
    }
    // Read before the callback, which might change the flag.
    const bool isPlainLoad = !_isSettingBackend;
    ReportResult(onResult, success);
    if (isPlainLoad) CheckSetNextBackend();
}

void SaveDataGroup::InitKeyData() {
    // Replaces the old list, so pointers taken from `_pKeyList()` do not survive a successful
    // load.
    _keyList = std::make_unique<KeyList>(*this, [this] { OnKeyListChanged(); });
    if (_pBackend()) TryReadKeyList(*_keyList, _backendParams);
}

// Needs parameters with a backend. A missing list and an empty one both give false and leave
// `keyList` untouched.
bool SaveDataGroup::TryReadKeyList(KeyList& keyList, const BackendParams& params) {
    const std::string text = params._pBackend()->GetString(GetFullKey(KEY_LIST_KEY, params), std::nullopt).value_or("");
    if (text.empty()) return false;
    keyList.BeginChange();
    keyList.Deserialize(text, params);
    keyList.Validate(params);
    keyList.EndChange();
    return true;
}

void SaveDataGroup::OnKeyListChanged() {
    const std::string text = _keyList->Serialize();
    if (!text.empty()) SetString(KEY_LIST_KEY, text);
}

void SaveDataGroup::UploadToServer(std::string_view, const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}

void SaveDataGroup::SearchServer(std::string_view, std::string_view, std::string_view, int, int,
                                 const std::function<void()>& onResult) {
    if (onResult) onResult();
}

void SaveDataGroup::DownloadFromServer(std::string_view, const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}
